#pragma once

#include "engine/dsp/Buffers.h"

/// H(z) = (1 + b1 z⁻¹ + b2 z⁻²) / (1 + a1 z⁻¹ + a2 z⁻²)
struct BiquadCoefficients
{
    double a2 = 0, b2 = 0, a1 = 0, b1 = 0;
};

/// Four biquad sections in series and a gain, in double precision.
struct BiquadCascade
{
    static constexpr int Sections = 4;

    struct Setting
    {
        std::array<BiquadCoefficients, Sections> coefficients{};
        double gain = 0;
    };

    struct SectionState
    {
        double w2 = 0, w1 = 0; ///< w[n-2] and w[n-1] of direct form II.
    };

    using ChannelState = std::array<SectionState, Sections>;

    int channels = 0;
    Setting current;

    // To glide to another setting, fill these three: `current` moves by `step` each sample, and ends on `target`.
    Setting step, target;
    int interpolationLeft = 0;

    HookArray<ChannelState> state;
};

void BiquadCascadeInit(BiquadCascade& cascade, int channels);

/// Loads the oversampling low-pass (passband to 0.22, stopband from 0.24 of its sample rate), and clears the state.
void BiquadCascadeLoad(BiquadCascade& cascade, double gain);

void BiquadCascadeClear(BiquadCascade& cascade);

/// The buffers may be the same.
void BiquadCascadeProcess(BiquadCascade& cascade, Input source, Output destination, int n);
