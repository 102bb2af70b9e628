/*
 * Draws one frame of a strip over its whole area, and asks for a repaint only when the frame
 * number changes.
 */
#pragma once

#include "gui/widgets/ImageStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

/// Shows one chosen frame of a strip.
class HvImageFrameComponent : public juce::Component
{
public:
    explicit HvImageFrameComponent(const ImageStrip& frames) : strip(frames) {}

    void setFrame(int newFrame)
    {
        if (std::exchange(frame, newFrame) != newFrame)
            repaint();
    }

    void paint(juce::Graphics& g) override { strip.drawFrame(g, frame, getLocalBounds()); }

private:
    // Not owned: the strip must outlive this component.
    const ImageStrip& strip;
    int frame = 0;
};
