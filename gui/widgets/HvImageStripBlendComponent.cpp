/*
 * Paints the frame below the value solid, then the next frame over it with the remainder as
 * opacity. With 11 frames, 0.57 gives position 5.7: frame 5, covered by frame 6 at 70 %.
 */
#include "gui/widgets/HvImageStripBlendComponent.h"

void HvImageStripBlendComponent::setValue(float newValue)
{
    if (strip && newValue != value)
    {
        value = std::clamp(newValue, 0.0f, 1.0f);
        repaint();
    }
}

void HvImageStripBlendComponent::paint(juce::Graphics& g)
{
    if (!strip)
        return;

    const int last = strip->getNumFrames() - 1;
    const float position = static_cast<float>(last) * value;
    const int frame = static_cast<int>(position);

    strip->drawFrame(g, frame, getLocalBounds());
    // At 1 the position is the last frame itself, which has none to fade into.
    if (frame < last)
    {
        g.beginTransparencyLayer(position - static_cast<float>(frame));
        strip->drawFrame(g, frame + 1, getLocalBounds());
        g.endTransparencyLayer();
    }
}
