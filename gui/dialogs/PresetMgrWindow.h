/*
 * The preset list with its buttons, and the window around it. Records are moved in with
 * setPresets, edited in place and read back through getPresets, whatever the window ended with, so
 * the caller has to look at the result. Minimising also leaves the modal state, but with a result
 * that makes a ModalSlot enter it again.
 */
#pragma once

#include "gui/dialogs/ModalDialog.h"
#include "gui/dialogs/PresetListEditor.h"

class PresetMgrComponent final : public DialogContent
{
public:
    PresetMgrComponent();

    void setPresets(PresetList presets) { listEditor.setPresets(std::move(presets)); }
    PresetList& getPresets() { return listEditor.getPresets(); }

    void paint(juce::Graphics& g) override;
    // Ends at x 336, which leaves the same 16 pixels on the right of the 352 wide content.
    void resized() override { listEditor.setBounds(16, 16, 320, 288); }
    void buttonClicked(juce::Button* button) override;

private:
    PresetListEditor listEditor;
    juce::TextButton renameButton{ "renameButton" }, deleteButton{ "deleteButton" };
    juce::TextButton upButton{ "upButton" }, downButton{ "downButton" };
};

/// The User Preset Manager. Give it copies of the presets, and take them back if it ends with OK.
class PresetMgrWindow final : public juce::DocumentWindow
{
public:
    PresetMgrWindow();

    void closeButtonPressed() override { exitModalState(DialogCancelled); }
    void minimiseButtonPressed() override;
    void minimisationStateChanged(bool isNowMinimised) override;

    PresetMgrComponent content;
};
