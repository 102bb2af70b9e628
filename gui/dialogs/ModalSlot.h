#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/// What a dialog leaves its modal state with.
enum DialogResult : int
{
    DialogMinimised = -1, ///< Not an end: the dialog stays open.
    DialogCancelled,
    DialogConfirmed
};

/// Holds the one menu or dialog that its owner has open. The window is modal to the user, but nothing waits for it: a
/// nested message loop would serve only the plug-in, and freeze the host. What follows runs in a completion, which may
/// open the next window. When the slot ends, its window goes with it and the completion never runs.
class ModalSlot
{
public:
    /// `whenEmptied` runs each time that a window has closed and no other has followed it.
    explicit ModalSlot(std::function<void()> whenEmptied = [] {}) : onEmptied(std::move(whenEmptied)) {}
    ~ModalSlot();

    // These two do nothing while the slot is taken.

    /// The id is 0 when the menu was dismissed.
    void showMenu(juce::PopupMenu menu, const juce::PopupMenu::Options& options, std::function<void(int id)> onClosed);

    /// `onConfirmed` gets the dialog, to read its values from. It does not run for one that was cancelled.
    template <class Dialog, class Completion>
    void showDialog(std::unique_ptr<Dialog> dialog, Completion onConfirmed)
    {
        Dialog& shown = *dialog;
        show(std::move(dialog), [&shown, onConfirmed](int result) {
            if (result == DialogConfirmed)
                onConfirmed(shown);
        });
    }

private:
    struct Occupant
    {
        std::unique_ptr<juce::Component> dialog; ///< Null for a menu, whose window is JUCE's.
        std::function<void(int result)> completion;
    };

    void show(std::unique_ptr<juce::Component> dialog, std::function<void(int result)> completion);
    void enterModalState();
    juce::ModalComponentManager::Callback* makeCallback();
    void finish(int result);

    const std::function<void()> onEmptied;
    std::shared_ptr<Occupant> occupant; ///< JUCE's callback holds it weakly.

    JUCE_DECLARE_NON_COPYABLE(ModalSlot)
};
