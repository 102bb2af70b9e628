#pragma once

#include "gui/widgets/ImageStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

/// A button that paints the frame of a strip that belongs to its state.
class HvImageButton : public juce::Button
{
public:
    explicit HvImageButton(const juce::String& name = {}) : Button(name) {}

    /// Knows strips of 2 frames (off, on), of 4 (off, off pressed, on, on pressed) and of 8 (one for each state).
    /// With `reverse` they count from the last.
    void setImageStrip(const ImageStrip* frames, bool reverse = false);

    void reverseFrameMap(int numFrames);
    void clearFrameMap() { frameMap.fill(0); }
    void setOnFrames(int frame);

    void paintButton(juce::Graphics& g, bool mouseOver, bool pressed) override;

    bool disabledDrawnAsNormal = false;

private:
    enum State
    {
        Normal,
        MouseOver,
        Pressed,
        Disabled,
        ToggledOn ///< Added to any of the others.
    };

    std::array<int, 2 * ToggledOn> frameMap{};
    const ImageStrip* strip = nullptr;
};

/// The button that opens the preset menu.
class HvPresetMenuButton : public HvImageButton
{
};
