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
    setTopLeftPosition(getParentWidth() / 4, getParentHeight() / 4);
    setContentNonOwned(&content, true);
    placeOnDesktop(*this);
}
