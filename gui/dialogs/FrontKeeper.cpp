#include "gui/dialogs/FrontKeeper.h"

FrontKeeper::~FrontKeeper()
{
    juce::Desktop::getInstance().removeFocusChangeListener(this);
    watch(nullptr);
}

void FrontKeeper::watch(juce::TopLevelWindow* window)
{
    if (foremost)
        foremost->removeComponentListener(this);
    foremost = window;
    if (foremost)
        foremost->addComponentListener(this);
}

/// The only news there is of a window that JUCE opens by itself.
void FrontKeeper::globalFocusChanged(juce::Component*)
{
    auto* window = dynamic_cast<juce::TopLevelWindow*>(juce::Component::getCurrentlyModalComponent());
    if (window == foremost.getComponent())
        return;

    watch(window);
    triggerAsyncUpdate();
}

void FrontKeeper::handleAsyncUpdate()
{
    const juce::Component* beneath = juce::Component::getCurrentlyModalComponent(1);
    if (foremost && foremost->isCurrentlyModal() && beneath && beneath->isOnDesktop())
        foremost->toFront(true);
    cancelPendingUpdate(); // That raise has asked for another.
}
