#pragma once

#include "engine/dsp/Buffers.h"

#include <atomic>

/// The largest magnitudes since the last read. The audio thread raises them; any thread may take them.
struct PeakMeter
{
    explicit PeakMeter(int numChannels) : channels(std::min(numChannels, MaxChannels)) {}

    std::array<std::atomic<float>, MaxChannels> peak{};
    std::atomic<int> samples = 0; ///< Metered since the last read.
    const int channels;
};

/// Raises the peaks and counts the samples.
void PeakMeterMeasure(PeakMeter& meter, Input buffers, int n);

/// Measures, then writes 0 over every sample below -200 dB.
void PeakMeterUpdate(PeakMeter& meter, Output buffers, int n);
