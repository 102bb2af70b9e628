#pragma once

#include "engine/dsp/Buffers.h"

#include <type_traits>

/// A gain that moves in a straight line to each new target.
template <class Sample>
struct BasicGainRamp
{
    int channels = 0;
    Sample gain = 1;
    Sample step = 0; ///< Per sample.
    Sample target = 0;
    int rampLength = 0; ///< Samples.
    int samplesLeft = 0;
};

using GainRamp = BasicGainRamp<float>;
using GainRampD = BasicGainRamp<double>;

GainRamp GainRampNew(int channels);
GainRampD GainRampDNew(int channels);

/// destination = source × gain. The buffers may be the same.
void GainRampProcess(GainRamp& ramp, Input source, Output destination, int n);
void GainRampDProcess(GainRampD& ramp, InputD source, OutputD destination, int n);

/// Heads for `target` or, when not `ramped`, takes it at once. Either way an earlier ramp is over.
template <class Sample>
void GainRampSet(BasicGainRamp<Sample>& ramp, std::type_identity_t<Sample> target, bool ramped)
{
    if (ramped && ramp.rampLength != 0 && target != ramp.gain)
    {
        ramp.target = target;
        ramp.samplesLeft = ramp.rampLength;
        ramp.step = (target - ramp.gain) / static_cast<Sample>(ramp.rampLength);
    }
    else
    {
        ramp.gain = target;
        ramp.samplesLeft = 0;
    }
}

/// Jumps to the end of a running ramp.
template <class Sample>
void GainRampFinish(BasicGainRamp<Sample>& ramp)
{
    if (ramp.samplesLeft > 0)
        GainRampSet(ramp, ramp.target, false);
}

/// Fades from silence to unity gain, or from unity gain to silence.
template <class Sample>
void GainRampFade(BasicGainRamp<Sample>& ramp, bool fadeIn, bool ramped)
{
    ramp.gain = fadeIn ? 0 : 1;
    GainRampSet(ramp, fadeIn ? 1 : 0, ramped);
}
