#pragma once

#include "engine/dsp/BiquadCascade.h"

/// Doubles the sample rate: a zero after every sample, then the low-pass.
struct Upsampler2x
{
    explicit Upsampler2x(int numChannels);

    int channels;
    BiquadCascade cascade;
};

/// Halves the sample rate: the low-pass, then every second sample.
struct Decimator2x
{
    explicit Decimator2x(int numChannels);

    int channels;
    int phase = 0; ///< 1 when the next input sample is one to skip.
    BiquadCascade cascade;
    ChannelBuffer<float> scratch;
};

/// Turns n samples into 2n. The buffers may be the same if they hold 2n.
void Upsample2x(Upsampler2x& upsampler, Input source, Output destination, int n);

/// Turns m samples into half as many, and tells in `produced` how many. The buffers may be the same.
void Decimate2x(Decimator2x& decimator, Input source, Output destination, int m, int* produced = nullptr);
