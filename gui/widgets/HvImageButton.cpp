/*
 * Looks up the frame for the button's state in `frameMap`, which holds the four states while off
 * and then the same four while on.
 */
#include "gui/widgets/HvImageButton.h"

void HvImageButton::setImageStrip(const ImageStrip* frames, bool reverse)
{
    strip = frames;
    const int numFrames = strip->getNumFrames();

    // Any other count leaves the map as it was.
    if (numFrames == 2)
        frameMap = { 0, 0, 1, 0, 1, 1, 1, 1 };
    else if (numFrames == 4)
        frameMap = { 0, 0, 1, 0, 2, 2, 3, 2 };
    else if (numFrames == 8)
        frameMap = { 0, 1, 2, 3, 4, 5, 6, 7 };

    if (reverse)
        reverseFrameMap(numFrames);
}

void HvImageButton::reverseFrameMap(int numFrames)
{
    for (int& frame : frameMap)
        frame = numFrames - 1 - frame;
}

void HvImageButton::setOnFrames(int frame)
{
    std::fill(frameMap.begin() + ToggledOn, frameMap.end(), frame);
}

void HvImageButton::paintButton(juce::Graphics& g, bool mouseOver, bool pressed)
{
    const State whenEnabled = pressed ? Pressed : mouseOver ? MouseOver : Normal;
    const State whenDisabled = disabledDrawnAsNormal ? Normal : Disabled;
    // Pressed and on is 2 + 4 = 6, which in a strip of 4 frames means frame 3.
    const int state = (isEnabled() ? whenEnabled : whenDisabled) + (getToggleState() ? ToggledOn : Normal);

    if (strip)
        strip->drawFrame(g, frameMap[state], getLocalBounds());
}
