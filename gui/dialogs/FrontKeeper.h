#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/// For a dialog that opens further windows. On X11, JUCE raises the foremost modal window and then puts the one beneath
/// it on top by mistake. While one of these lives, the foremost is raised once more when JUCE has finished.
class FrontKeeper final : private juce::FocusChangeListener, private juce::ComponentListener, private juce::AsyncUpdater
{
public:
    FrontKeeper() { juce::Desktop::getInstance().addFocusChangeListener(this); }
    ~FrontKeeper() override;

private:
    void watch(juce::TopLevelWindow* window);
    void globalFocusChanged(juce::Component*) override;
    void componentBroughtToFront(juce::Component&) override { triggerAsyncUpdate(); }
    void handleAsyncUpdate() override;

    juce::Component::SafePointer<juce::TopLevelWindow> foremost;
};
