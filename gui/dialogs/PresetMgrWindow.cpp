#include "gui/dialogs/PresetMgrWindow.h"

PresetMgrComponent::PresetMgrComponent()
{
    // clang-format off
    addButton(renameButton, "Rename",  {  16, 320, 72, 24 });
    addButton(deleteButton, "Delete",  {  96, 320, 72, 24 });
    addButton(upButton,     "Move Up", { 176, 320, 72, 24 });
    addButton(downButton,   "Move Dn", { 256, 320, 72, 24 });
    addButton(cancelButton, "Cancel",  {  16, 368, 72, 24 });
    addButton(okButton,     "OK",      { 256, 368, 72, 24 });
    // clang-format on
    addAndMakeVisible(listEditor);
    setSize(352, 408);
}

void PresetMgrComponent::paint(juce::Graphics& g)
{
    DialogContent::paint(g);
    g.setColour(juce::Colours::grey);
    g.drawRect(listEditor.getBounds().expanded(1));
}

void PresetMgrComponent::buttonClicked(juce::Button* button)
{
    if (button == &renameButton)
        listEditor.renameSelected();
    else if (button == &deleteButton)
        listEditor.deleteSelected();
    else if (button == &upButton)
        listEditor.moveSelectedUp();
    else if (button == &downButton)
        listEditor.moveSelectedDown();
    else
        DialogContent::buttonClicked(button);
}

PresetMgrWindow::PresetMgrWindow() : DocumentWindow("Preset Manager", juce::Colours::white, allButtons, false)
{
    setContentNonOwned(&content, true);

    // A quarter of the way into the screen, or as far as keeps the buttons on it.
    const auto wanted = getBounds().withPosition(getParentWidth() / 4, getParentHeight() / 4);
    setTopLeftPosition(wanted.constrainedWithin(getParentMonitorArea()).getPosition());
    placeOnDesktop(*this);
}

/// On X11 the press has asked for the keyboard focus. If the window is gone by the time that JUCE takes it, as it can
/// be after a quick tap, the error ends the host.
void PresetMgrWindow::minimiseButtonPressed()
{
    constexpr int FocusSettlesMs = 200;
    juce::Timer::callAfterDelay(FocusSettlesMs, [window = SafePointer(this)] {
        if (window)
            window.getComponent()->setMinimised(true);
    });
}

/// JUCE is about to end the modal state of a window that is out of sight, and would call that a Cancel.
void PresetMgrWindow::minimisationStateChanged(bool isNowMinimised)
{
    if (!isNowMinimised)
        return;

    exitModalState(DialogMinimised);
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents(); // A Rename would be left beneath it.
}
