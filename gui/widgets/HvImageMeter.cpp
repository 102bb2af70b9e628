/*
 * Reads the levels on a timer, and feeds the louder of the two to the ballistics. Only a changed
 * level makes the timer ask for a repaint. Painting turns the level into a fraction and the
 * fraction into a frame.
 */
#include "gui/widgets/HvImageMeter.h"

namespace
{
constexpr int TickMs = 50;

constexpr TablePoint mark(float dB, float frame)
{
    constexpr float Frames = 131;
    // 0 dB stands at frame 100 of 131, a fraction of about 0.76.
    return { dB, frame / Frames };
}

/// Where the marks of a VU scale stand.
constexpr TablePoint VuCurve[] = { mark(-30, 0), mark(-20, 20), mark(-10, 44), mark(-7, 55), mark(-3, 73),
                                   mark(-1, 91), mark(0, 100),  mark(1, 114),  mark(2, 131) };
} // namespace

HvImageMeter::HvImageMeter(HvProcessor& processor, float floor, float ceiling, float release)
    : owner(processor), curve(VuCurve)
{
    ballistics.init(floor, ceiling, release);
    setOpaque(false);
    startTimer(TickMs);
}

void HvImageMeter::setOverlayStrip(const ImageStrip* strip, int x, int y)
{
    overlayStrip = strip;
    overlayPosition = { x, y };
}

void HvImageMeter::timerCallback()
{
    MeterLevels levels{ .level = { 0, -96 }, .valid = false };
    readMeterLevels(levels);

    const float before = ballistics.level;
    ballistics.update(std::max(levels.level[0], levels.level[1]), levels.valid);
    if (ballistics.level != before)
        repaint();
}

void HvImageMeter::paint(juce::Graphics& g)
{
    // With an empty curve the fraction comes from the ballistics instead of the scale's marks.
    const float fraction = curve.empty() ? ballistics.getFraction() : PointTableLookup(curve, ballistics.level);
    if (meterStrip)
        meterStrip->drawFrame(g, meterStrip->getFrameAt(fraction), getLocalBounds());

    if (overlayStrip)
    {
        const juce::Rectangle lamp(overlayStrip->getFrameWidth(), overlayStrip->getFrameHeight());
        // The lamp shows frame 1 from 0 dB upwards and frame 0 below.
        overlayStrip->drawFrame(g, ballistics.level >= 0 ? 1 : 0, lamp + overlayPosition);
    }
}
