/*
 * Turns a menu choice or a step into a new value, and the value back into text. Both routes end in
 * `choose`, which maps the position to a value, stores it in the parameter or in `selection`, and
 * then refreshes the label and sends the change message. Menu ids are positions plus 1, and a
 * parameter's plain value is the choice's value plus the parameter's minimum.
 */
#include "gui/widgets/HvChoiceText.h"

HvChoiceText::HvChoiceText(const ImageFont& textFont, HvProcessor& owner, int parameterIndex)
    : HvStaticText(textFont), processor(&owner), parameter(owner.getParam(parameterIndex))
{
    enabledPositions.insertMultiple(0, true, getNumChoices());
    updateText();
}

HvChoiceText::HvChoiceText(const ImageFont& textFont, const juce::StringArray& choiceNames)
    : HvStaticText(textFont), names(choiceNames)
{
    enabledPositions.insertMultiple(0, true, getNumChoices());
}

int HvChoiceText::getValue() const
{
    // For a parameter from 1 to 4, plain value 3 is choice 2, and there are 4 choices. Rounding
    // absorbs float error.
    return parameter ? juce::roundToInt(parameter->getPlainValue() - parameter->getMinValue()) : selection;
}

int HvChoiceText::getNumChoices() const
{
    return parameter ? static_cast<int>(parameter->getMaxValue() - parameter->getMinValue()) + 1 : names.size();
}

juce::String HvChoiceText::getChoiceName(int value) const
{
    if (!parameter)
        return names[value];
    return parameter->getTextWithUnits(
        parameter->valueToNormalised(parameter->getMinValue() + static_cast<float>(value)));
}

void HvChoiceText::updateText()
{
    if (parameter)
        setText(parameter->getTextWithUnits(parameter->getValue()).toStdString());
    else if (selection >= 0)
        setText(names[selection].toStdString());
}

juce::PopupMenu HvChoiceText::buildMenu() const
{
    juce::PopupMenu menu;
    for (int position = 0; position < getNumChoices(); ++position)
    {
        // A parameter's menu stops at its first step without a name; a plain list keeps its empty
        // names.
        const juce::String name = getChoiceName(positionToValue(position));
        if (parameter && name.isEmpty())
            break;
        menu.addItem(position + 1, name, enabledPositions[position], position == valueToPosition(getValue()));
    }
    return menu;
}

void HvChoiceText::showMenu()
{
    const int currentId = valueToPosition(getValue()) + 1;
    const auto options = juce::PopupMenu::Options().withTargetComponent(this).withItemThatMustBeVisible(currentId);
    menuSlot.showMenu(buildMenu(), options, [this](int id) {
        if (id > 0)
            choose(id - 1);
    });
}

void HvChoiceText::step(bool up)
{
    const int count = getNumChoices();
    int position = valueToPosition(getValue());
    // At most one round, so the loop ends even when every choice is disabled; with no choices it
    // never reaches the `%`.
    for (int tried = 0; tried < count; ++tried)
    {
        // With 4 choices, up from 3 gives 0, and down from 0 or from -1 gives 3.
        position = up ? (position + 1) % count : (position > 0 ? position : count) - 1;
        if (enabledPositions[position])
            return choose(position);
    }
}

void HvChoiceText::choose(int position)
{
    const int value = positionToValue(position);
    if (parameter)
        processor->setParamValueNotifying(parameter->getParamIndex(),
                                          parameter->getMinValue() + static_cast<float>(value));
    else
        selection = value;

    updateText();
    sendChangeMessage();
}
