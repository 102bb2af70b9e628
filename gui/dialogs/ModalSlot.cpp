/*
 * Runs one menu or dialog at a time and passes its result to a completion. Showing fills
 * `occupant` and starts the modal state; JUCE's callback later leads to finish, which empties the
 * slot again. A minimised dialog keeps its place and enters a new modal state instead.
 */
#include "gui/dialogs/ModalSlot.h"

ModalSlot::~ModalSlot()
{
    if (!occupant)
        return;

    // Also what JUCE has opened from the window, such as a chooser's question before it overwrites.
    juce::PopupMenu::dismissAllActiveMenus();
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
}

void ModalSlot::showMenu(juce::PopupMenu menu, const juce::PopupMenu::Options& options,
                         std::function<void(int id)> onClosed)
{
    if (occupant || menu.getNumItems() == 0)
        return;

    occupant = std::make_shared<Occupant>(nullptr, std::move(onClosed));
    menu.showMenuAsync(options, makeCallback());
}

void ModalSlot::show(std::unique_ptr<juce::Component> dialog, std::function<void(int result)> completion)
{
    if (occupant)
        return;

    occupant = std::make_shared<Occupant>(std::move(dialog), std::move(completion));
    enterModalState();
}

void ModalSlot::enterModalState()
{
    juce::Component& dialog = *occupant->dialog;
    // A window that is minimised or has no desktop window is made modal without taking the focus.
    const bool takeFocus = dialog.isOnDesktop() && !dialog.getPeer()->isMinimised();
    dialog.enterModalState(takeFocus, makeCallback());
}

juce::ModalComponentManager::Callback* ModalSlot::makeCallback()
{
    // The callback can come after the slot or this occupant has gone. The weak pointer is tested
    // before `this` is touched.
    return juce::ModalCallbackFunction::create([this, watched = std::weak_ptr(occupant)](int result) {
        if (!watched.expired())
            finish(result);
    });
}

void ModalSlot::finish(int result)
{
    if (result == DialogMinimised)
        return enterModalState();

    // The slot is emptied before the completion runs, so that the completion can open the next
    // window. The local keeps the old dialog alive while its values are read.
    const std::shared_ptr<Occupant> leaving = std::move(occupant);
    if (leaving->dialog)
        leaving->dialog->setVisible(false);

    leaving->completion(result);
    if (!occupant)
        onEmptied();
}
