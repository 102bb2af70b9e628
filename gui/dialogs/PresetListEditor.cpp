/*
 * Shows preset records in a list box and edits them in place. The list box asks the model for its
 * rows, and the model reads them from the editor and sends double clicks and the delete key back
 * to it. Edits start from the selected row and check it with hasRow. A rename finishes later, in
 * the completion of its dialog.
 */
#include "gui/dialogs/PresetListEditor.h"

#include "gui/dialogs/PresetNameDialogs.h"
#include "gui/presets/PresetNames.h"

int PresetListItemModel::getNumRows()
{
    return static_cast<int>(owner.getPresets().size());
}

void PresetListItemModel::paintListBoxItem(int row, juce::Graphics& g, int width, int height, bool selected)
{
    constexpr int Indent = 5;
    constexpr float FontToRowHeight = 0.7f;
    const juce::LookAndFeel& look = juce::LookAndFeel::getDefaultLookAndFeel();

    if (selected)
        g.fillAll(look.findColour(juce::TextEditor::highlightColourId));

    g.setColour(look.findColour(juce::TextEditor::textColourId));
    // The font follows the row: 20 pixels of height give 14 of text.
    g.setFont(FontToRowHeight * static_cast<float>(height));
    // JUCE may ask for a row past the end of the list, which is then left blank.
    if (owner.hasRow(row))
        g.drawText(getPresetName(*owner.getPresets()[row]), Indent, 0, width - Indent, height,
                   juce::Justification::centredLeft, true);
}

void PresetListItemModel::listBoxItemDoubleClicked(int, const juce::MouseEvent&)
{
    owner.renameSelected();
}

void PresetListItemModel::deleteKeyPressed(int)
{
    owner.deleteSelected();
}

PresetListEditor::PresetListEditor() : Component("PresetListEditor")
{
    addAndMakeVisible(listBox);
}

void PresetListEditor::setPresets(PresetList records)
{
    presets = std::move(records);
    listBox.updateContent();
}

void PresetListEditor::renameSelected()
{
    const int row = listBox.getSelectedRow();
    if (!hasRow(row))
        return;

    renameSlot.showDialog(std::make_unique<RenameDialog>(getPresetName(*presets[row])),
                          [this, row](RenameDialog& dialog) {
                              // The list may have changed since the dialog opened, so the row is
                              // checked again.
                              if (hasRow(row))
                                  PresetSetName(*presets[row], toStorableName(dialog.content->getPresetName()));
                              listBox.repaint();
                          });
}

void PresetListEditor::deleteSelected()
{
    const int row = listBox.getSelectedRow();
    if (!hasRow(row))
        return;

    presets.erase(presets.begin() + row);
    listBox.updateContent();
    // Deleting the last of three rows leaves row 2 empty, so row 1 is selected. Deleting row 0
    // leaves the selection where it is, now on the preset that followed.
    if (!hasRow(row) && hasRow(row - 1))
        listBox.selectRow(row - 1);
    listBox.repaint();
}

void PresetListEditor::moveSelected(int rows)
{
    const int from = listBox.getSelectedRow(), to = from + rows;
    // Both ends need the check. With nothing selected `from` is -1, and a move down would make
    // `to` a valid 0.
    if (!hasRow(from) || !hasRow(to))
        return;

    std::swap(presets[from], presets[to]);
    listBox.selectRow(to);
    listBox.repaint();
}

void PresetListEditor::resized()
{
    listBox.setBounds(getLocalBounds().reduced(4));
}
