#pragma once

#include <juce_graphics/juce_graphics.h>

/// The widget library's name in the log.
constexpr auto WidgetLogSource = "HvComponents";

/// One image cut into a grid of equal frames. Widgets point to strips that their owner keeps alive.
/// A strip whose image did not load has one frame, which draws nothing.
class ImageStrip
{
public:
    ImageStrip(const juce::File& file, int numColumns, int numRows);

    void load(const juce::File& file, int numColumns, int numRows);
    bool loadImage(const juce::File& file);

    /// A count of 0 is derived from the other, for square frames.
    void setFrameGrid(int numColumns, int numRows);

    /// A frame number beyond either end stands for the frame at that end.
    int getFrameIndex(int frame) const { return std::clamp(firstFrame + frame, 0, firstFrame + count - 1); }
    int getFrameX(int frame) const;
    int getFrameY(int frame) const;

    const juce::Image& getImage() const { return image; }
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    int getNumFrames() const { return count; }

    /// The frame whose equal share of the range 0..1 holds `fraction`.
    int getFrameAt(float fraction) const;

    /// Scaled into `area`.
    void drawFrame(juce::Graphics& g, int frame, juce::Rectangle<int> area) const;

    bool rowMajor = false; ///< Frames are numbered along each row, instead of down each column.

private:
    int frameWidth = 0, frameHeight = 0;
    int columns = 1, rows = 1, frameCount = 1;
    int firstFrame = 0, count = 1; ///< The range of frames that widgets use.
    juce::Image image;
};
