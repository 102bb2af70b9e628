#pragma once

#include "gui/dialogs/ModalDialog.h"

/// A field for a preset's name above Cancel and OK. Return is OK.
class SaveAsPresetComponent final : public DialogContent, public juce::TextEditor::Listener
{
public:
    /// The name starts out selected, so that typing replaces it.
    explicit SaveAsPresetComponent(const juce::String& initialName);

    juce::String getPresetName() const { return nameField.getText(); }

    void textEditorReturnKeyPressed(juce::TextEditor&) override { endDialog(DialogConfirmed); }

private:
    juce::Label label{ "new label" };
    juce::TextEditor nameField{ "presetName" };
};

class PresetNameDialog : public ModalDialog
{
public:
    SaveAsPresetComponent* const content;

protected:
    PresetNameDialog(const juce::String& title, const juce::String& initialName);
};

class SaveAsDialog final : public PresetNameDialog
{
public:
    SaveAsDialog() : PresetNameDialog("Save As", "") {}
};

class RenameDialog final : public PresetNameDialog
{
public:
    explicit RenameDialog(const juce::String& name) : PresetNameDialog("Rename", name) {}
};
