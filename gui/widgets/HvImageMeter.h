#pragma once

#include "engine/dsp/PointTable.h"
#include "gui/widgets/ImageStrip.h"
#include "gui/widgets/MeterBallistics.h"
#include "plugin/HvProcessor.h"

/// A level meter drawn from a strip of needle positions, with a lamp that lights from 0 dB up.
/// It takes a reading every 50 ms, and repaints only when the needle has moved.
class HvImageMeter : public juce::Component, public juce::Timer
{
public:
    /// In dB; `release` is per tick.
    HvImageMeter(HvProcessor& processor, float floor, float ceiling, float release);

    void setMeterStrip(const ImageStrip* strip) { meterStrip = strip; }

    /// Frame 1 is the lit lamp. It is drawn unscaled.
    void setOverlayStrip(const ImageStrip* strip, int x, int y);

    /// Leaves `levels` as they are when there is no reading.
    virtual void readMeterLevels(MeterLevels& levels) = 0;

    void timerCallback() override;
    void paint(juce::Graphics& g) override;

protected:
    HvProcessor& owner;
    PointTable curve; ///< From dB to a fraction of the strip; empty for a scale that is linear in dB.

private:
    const ImageStrip* meterStrip = nullptr;
    const ImageStrip* overlayStrip = nullptr;
    juce::Point<int> overlayPosition;
    MeterBallistics ballistics;
};
