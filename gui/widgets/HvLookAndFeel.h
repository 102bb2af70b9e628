/*
 * Hands the drawing of a rotary slider to the slider itself; the angles play no part, and one that
 * is no HvSlider stays undrawn.
 */
#pragma once

#include "gui/widgets/HvSlider.h"

/// Draws rotary HvSliders from their strips.
class HvLookAndFeel : public juce::LookAndFeel_V2
{
public:
    void drawRotarySlider(juce::Graphics& g, int x, int y, int width, int height, float position, float /*startAngle*/,
                          float /*endAngle*/, juce::Slider& slider) override
    {
        if (const auto* knob = dynamic_cast<const HvSlider*>(&slider))
            knob->drawImageFrame(g, x, y, width, height, position);
    }
};
