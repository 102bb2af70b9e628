/*
 * Couples a list of preset records to a list box that shows it. The editor owns the records, the
 * model and the box; the model refers back to the editor for its data and passes the user's
 * actions on to it.
 */
#pragma once

#include "engine/presets/PresetRecord.h"
#include "gui/dialogs/FrontKeeper.h"
#include "gui/dialogs/ModalSlot.h"

class PresetListEditor;

class PresetListItemModel final : public juce::ListBoxModel
{
public:
    explicit PresetListItemModel(PresetListEditor& editor) : owner(editor) {}

    int getNumRows() override;
    void paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected) override;
    void listBoxItemDoubleClicked(int row, const juce::MouseEvent& event) override;
    void deleteKeyPressed(int row) override;

private:
    PresetListEditor& owner;
};

/// A list of presets that can be renamed, deleted and reordered. With no row selected, each of these does nothing.
class PresetListEditor final : public juce::Component
{
public:
    PresetListEditor();

    void setPresets(PresetList records);
    // The list itself, not a copy. A change of its length made through this is not shown until the
    // list box updates its content.
    PresetList& getPresets() { return presets; }

    /// Opens the Rename dialog.
    void renameSelected();

    void deleteSelected();
    void moveSelectedUp() { moveSelected(-1); }
    void moveSelectedDown() { moveSelected(+1); }

    void resized() override;

    // Also false for -1, which the list box gives when nothing is selected.
    bool hasRow(int row) const { return row >= 0 && row < std::ssize(presets); }

private:
    void moveSelected(int rows);

    PresetList presets;
    PresetListItemModel model{ *this };
    // Takes the model's address, so it is declared after the model and destroyed before it.
    juce::ListBox listBox{ "", &model };
    ModalSlot renameSlot;
    FrontKeeper frontKeeper;
};
