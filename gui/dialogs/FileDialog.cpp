#include "gui/dialogs/FileDialog.h"

#include "gui/dialogs/ModalSlot.h"

FileDialog::FileDialog(const juce::String& title, int browserFlags)
    : Component(title), chooser(title, {}, "*"), flags(browserFlags)
{
}

void FileDialog::visibilityChanged()
{
    if (!isVisible())
        return;

    chooser.launchAsync(flags, [this](const juce::FileChooser&) {
        exitModalState(chooser.getResults().isEmpty() ? DialogCancelled : DialogConfirmed);
    });

    // Where the desktop has no chooser, JUCE has just opened a window of its own.
    if (auto* window = dynamic_cast<juce::FileChooserDialogBox*>(getCurrentlyModalComponent()))
        window->setAlwaysOnTop(true);
}
