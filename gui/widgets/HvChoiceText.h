#pragma once

#include "gui/dialogs/ModalSlot.h"
#include "gui/widgets/HvStaticText.h"
#include "plugin/HvProcessor.h"

/// A label that shows one of several choices, and offers them in a menu when clicked. Bound to a stepped parameter,
/// the choices are its steps; unbound, they are a list of names. A change message follows every choice.
///
/// A choice's value counts from 0. Its position is its place in the menu.
class HvChoiceText : public HvStaticText, public juce::ChangeBroadcaster
{
public:
    HvChoiceText(const ImageFont& textFont, HvProcessor& owner, int parameterIndex);
    HvChoiceText(const ImageFont& textFont, const juce::StringArray& choiceNames);

    /// -1 for a value that is not in the map.
    int valueToPosition(int value) const { return valueMap.isEmpty() ? value : valueMap.indexOf(value); }

    /// 0 for a position beyond the map.
    int positionToValue(int position) const { return valueMap.isEmpty() ? position : valueMap[position]; }

    /// Negative while nothing is chosen.
    int getValue() const;

    void updateText();
    juce::PopupMenu buildMenu() const;
    void showMenu();

    /// To the next or the previous enabled choice, wrapping at both ends.
    void step(bool up);

    void mouseDown(const juce::MouseEvent&) override { showMenu(); }

    juce::Array<int> valueMap;          ///< The value at each position; empty when they are the same.
    juce::Array<bool> enabledPositions; ///< All, to begin with.

private:
    int getNumChoices() const;
    juce::String getChoiceName(int value) const;
    void choose(int position);

    HvProcessor* const processor = nullptr;
    const HvParameter* const parameter = nullptr;
    const juce::StringArray names;
    int selection = -1;
    ModalSlot menuSlot;
};
