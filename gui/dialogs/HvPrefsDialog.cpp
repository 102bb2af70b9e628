/*
 * Lays everything out from the panel's full content height: 200 pixels of rows put the buttons at
 * y 212 in a height of 248.
 */
#include "gui/dialogs/HvPrefsDialog.h"

HvPrefsComponent::HvPrefsComponent(juce::PropertyPanel& panel)
{
    constexpr int Width = 400;
    const int panelHeight = panel.getTotalContentHeight();

    addAndMakeVisible(panel);
    panel.setBounds(0, 1, Width, panelHeight);
    addButton(okButton, "OK", { 296, panelHeight + 12, 80, 24 });
    addButton(cancelButton, "Cancel", { 24, panelHeight + 12, 80, 24 });
    setSize(Width, panelHeight + 48);
}
