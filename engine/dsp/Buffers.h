#pragma once

// Audio travels as an array of channel pointers, a channel count and a sample count.

#include "engine/support/AllocHooks.h"

#include <algorithm>
#include <array>

constexpr int MaxChannels = 8;

using Input = const float* const*;
using Output = float* const*;
using InputD = const double* const*;
using OutputD = double* const*;

/// A local copy of channel pointers that can move along the samples.
template <class Sample>
class ChannelCursor
{
public:
    ChannelCursor(Sample* const* source, int channels) : count(std::clamp(channels, 0, MaxChannels))
    {
        std::copy_n(source, count, pointers.begin());
    }

    void Advance(int samples)
    {
        for (int c = 0; c < count; ++c)
            pointers[c] += samples;
    }

    operator Sample* const*() const { return pointers.data(); }

private:
    std::array<Sample*, MaxChannels> pointers{};
    int count;
};

/// Owns zeroed samples for each channel, and passes for its channel pointers.
template <class Sample>
class ChannelBuffer
{
public:
    ChannelBuffer() = default;

    ChannelBuffer(int channels, int length) : samples(channels * length)
    {
        for (int c = 0; c < std::min(channels, MaxChannels); ++c)
            pointers[c] = samples.data() + c * length;
    }

    ChannelBuffer(ChannelBuffer&&) = default;
    ChannelBuffer& operator=(ChannelBuffer&&) = default;

    operator Sample* const*() { return pointers.data(); }

private:
    HookArray<Sample> samples;
    std::array<Sample*, MaxChannels> pointers{};
};

/// The buffers may be the same, or overlap.
void BufferCopy(Output destination, Input source, int channels, int n);

/// Copies with every sample limited to ±`limit`, and 0 in place of NaN and infinity.
void BufferCopyFinite(Output destination, Input source, int channels, int n, float limit);

void BufferAdd(Output destination, Input source, int channels, int n);
void BufferAddD(OutputD destination, InputD source, int channels, int n);
void BufferToDouble(OutputD destination, Input source, int channels, int n);
void BufferToFloat(Output destination, InputD source, int channels, int n);
