/*
 * Builds the name field with its label and buttons, and the window that gives the field the focus.
 */
#include "gui/dialogs/PresetNameDialogs.h"

SaveAsPresetComponent::SaveAsPresetComponent(const juce::String& initialName)
{
    addLabel(label, juce::translate("Preset Name:"), { 16, 16, 96, 24 });

    addAndMakeVisible(nameField);
    nameField.setBounds(120, 16, 272, 24);
    // Brings the Return key to textEditorReturnKeyPressed, which ends the dialog as OK does.
    nameField.addListener(this);

    okButton.setName("OK");
    addButton(cancelButton, "Cancel", { 24, 64, 104, 24 });
    addButton(okButton, "OK", { 288, 64, 104, 24 });
    setSize(408, 104);

    nameField.setText(initialName);
    // Comes after the text is set, so that there is something to select.
    nameField.selectAll();
}

PresetNameDialog::PresetNameDialog(const juce::String& title, const juce::String& initialName)
    : ModalDialog(title), content(makeContent<SaveAsPresetComponent>(initialName))
{
    // The focus then goes to the first child that wants it: the name field.
    setWantsKeyboardFocus(false);
}
