#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/// A host may close the editor while one of its menus or dialogs is open, that is, from inside a modal loop that the
/// editor's own code is waiting on. Put one of these on the stack around such a wait: when `owner` is deleted it ends
/// the loops, and afterwards it tells whether there is anything left to touch.
class ModalScope : private juce::ComponentListener
{
public:
    explicit ModalScope(juce::Component& component) : owner(&component) { owner->addComponentListener(this); }

    ~ModalScope() override
    {
        if (owner)
            owner->removeComponentListener(this);
    }

    bool ownerIsAlive() const { return owner != nullptr; }

private:
    void componentBeingDeleted(juce::Component&) override
    {
        owner = nullptr;
        juce::PopupMenu::dismissAllActiveMenus();
        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    }

    juce::Component* owner;
    const juce::ScopedJuceInitialiser_GUI framework; ///< In case the host deletes the last instance as well.
};
