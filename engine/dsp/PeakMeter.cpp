#include "engine/dsp/PeakMeter.h"

#include <cmath>

namespace
{
constexpr float Inaudible = 1e-10f;

/// A reader that clears the peak meanwhile loses nothing: the exchange fails and is tried again.
void Raise(std::atomic<float>& peak, float magnitude)
{
    float seen = peak;
    while (magnitude > seen && !peak.compare_exchange_weak(seen, magnitude))
    {
    }
}
} // namespace

void PeakMeterMeasure(PeakMeter& meter, Input buffers, int n)
{
    for (int c = 0; c < meter.channels; ++c)
    {
        float largest = 0;
        for (int i = 0; i < n; ++i)
            largest = std::max(largest, std::abs(buffers[c][i]));
        Raise(meter.peak[c], largest);
    }
    meter.samples += n;
}

void PeakMeterUpdate(PeakMeter& meter, Output buffers, int n)
{
    PeakMeterMeasure(meter, buffers, n);
    for (int c = 0; c < meter.channels; ++c)
        std::transform(buffers[c], buffers[c] + n, buffers[c], [](float x) { return std::abs(x) < Inaudible ? 0 : x; });
}
