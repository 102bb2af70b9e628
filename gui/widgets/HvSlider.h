#pragma once

#include "gui/widgets/ImageStrip.h"
#include "plugin/HvProcessor.h"

/// A slider that stands for a parameter's normalised value and is drawn from a strip. It takes its default and its
/// text from the parameter; sending its changes there is its owner's business.
class HvSlider : public juce::Slider
{
public:
    /// A negative index leaves the slider unbound.
    HvSlider(const juce::String& name, HvProcessor& owner, int index);

    void setParameterIndex(int index);
    void updateFromParameter();
    juce::String getTextFromValue(double value) override;

    void setImageStrip(const ImageStrip* frames) { strip = frames; }

    /// Draws nothing while disabled or without a strip.
    void drawImageFrame(juce::Graphics& g, int x, int y, int width, int height, float position) const;

private:
    HvProcessor& processor;
    int parameterIndex = -1;
    const ImageStrip* strip = nullptr;
};

class HvImageKnob : public HvSlider
{
public:
    HvImageKnob(const juce::String& name, HvProcessor& owner, int index);
};
