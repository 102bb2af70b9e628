/*
 * Opens a message window without waiting for it, and adds later messages to its text while it is
 * still modal.
 */
#include "gui/dialogs/Alerts.h"

void Alerts::show(const juce::String& title, const juce::String& message)
{
    constexpr bool TakeFocus = true, DeleteWhenDismissed = true;

    // The append changes `text` itself, so a third message still finds the first two.
    if (window && window->isCurrentlyModal(false))
        return window->setMessage(text << "\n\n" << title << "\n" << message);

    window.deleteAndZero();
    window = new juce::AlertWindow(title, text = message, juce::MessageBoxIconType::NoIcon);
    window->addButton(juce::translate("OK"), 0, juce::KeyPress(juce::KeyPress::returnKey));
    window->setAlwaysOnTop(true);
    window->enterModalState(TakeFocus, nullptr, DeleteWhenDismissed);
}
