#pragma once

#include "gui/widgets/ImageStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

/// Shows a value from 0 to 1 by fading from each frame of a strip into the next.
class HvImageStripBlendComponent : public juce::Component
{
public:
    void setImageStrip(const ImageStrip* frames) { strip = frames; }

    /// Ignored until there is a strip.
    void setValue(float newValue);

    void paint(juce::Graphics& g) override;

private:
    const ImageStrip* strip = nullptr;
    float value = 0;
};
