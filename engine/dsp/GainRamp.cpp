#include "engine/dsp/GainRamp.h"

namespace
{
constexpr int DefaultRampLength = 128;

template <class Sample>
void Process(BasicGainRamp<Sample>& ramp, const Sample* const* source, Sample* const* destination, int n)
{
    const int ramping = std::min(ramp.samplesLeft, n);
    const Sample start = ramp.gain;
    const Sample step = ramp.step;
    Sample gain = start;

    for (int c = 0; c < ramp.channels; ++c)
    {
        gain = start;
        for (int i = 0; i < ramping; ++i, gain += step)
            destination[c][i] = source[c][i] * gain;
    }

    ramp.samplesLeft -= ramping;
    if (ramping > 0 && ramp.samplesLeft == 0)
        gain = ramp.target;
    ramp.gain = gain;

    for (int c = 0; c < ramp.channels; ++c)
        for (int i = ramping; i < n; ++i)
            destination[c][i] = source[c][i] * gain;
}
} // namespace

GainRamp GainRampNew(int channels)
{
    return { .channels = channels, .rampLength = DefaultRampLength };
}

GainRampD GainRampDNew(int channels)
{
    return { .channels = channels };
}

void GainRampProcess(GainRamp& ramp, Input source, Output destination, int n)
{
    Process(ramp, source, destination, n);
}

void GainRampDProcess(GainRampD& ramp, InputD source, OutputD destination, int n)
{
    Process(ramp, source, destination, n);
}
