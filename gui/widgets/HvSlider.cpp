/*
 * Binds a slider to a parameter by its index. The parameter is looked up afresh at each use; an
 * index without one leaves the value and the double-click default as they were, and gives an empty
 * text.
 */
#include "gui/widgets/HvSlider.h"

HvSlider::HvSlider(const juce::String& name, HvProcessor& owner, int index) : Slider(name), processor(owner)
{
    setPopupMenuEnabled(false);
    setParameterIndex(index);
}

void HvSlider::setParameterIndex(int index)
{
    parameterIndex = index;
    if (const HvParameter* parameter = processor.getParam(parameterIndex))
        setDoubleClickReturnValue(true, parameter->getDefaultValue(), juce::ModifierKeys::altModifier);
    updateFromParameter();
}

void HvSlider::updateFromParameter()
{
    // No notification, because this value came from the parameter and must not go back to it as if
    // the user had moved the slider.
    if (const HvParameter* parameter = processor.getParam(parameterIndex))
        setValue(parameter->getValue(), juce::dontSendNotification);
}

juce::String HvSlider::getTextFromValue(double value)
{
    const HvParameter* parameter = processor.getParam(parameterIndex);
    return parameter ? parameter->getTextWithUnits(static_cast<float>(value)) : juce::String();
}

void HvSlider::drawImageFrame(juce::Graphics& g, int x, int y, int width, int height, float position) const
{
    if (isEnabled() && strip)
        strip->drawFrame(g, strip->getFrameAt(position), { x, y, width, height });
}

HvImageKnob::HvImageKnob(const juce::String& name, HvProcessor& owner, int index) : HvSlider(name, owner, index)
{
    setSliderStyle(RotaryVerticalDrag);
    setTextBoxStyle(NoTextBox, false, 0, 0);
}
