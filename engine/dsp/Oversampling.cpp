#include "engine/dsp/Oversampling.h"

namespace
{
constexpr double UpsamplerGain = 0.026373841; // Twice the decimator's, to make up for the zeros.
constexpr double DecimatorGain = 0.013186920;
constexpr int ScratchLength = 256;
} // namespace

Upsampler2x::Upsampler2x(int numChannels) : channels(numChannels)
{
    BiquadCascadeInit(cascade, channels);
    BiquadCascadeLoad(cascade, UpsamplerGain);
}

Decimator2x::Decimator2x(int numChannels) : channels(numChannels), scratch(numChannels, ScratchLength)
{
    BiquadCascadeInit(cascade, channels);
    BiquadCascadeLoad(cascade, DecimatorGain);
}

void Upsample2x(Upsampler2x& upsampler, Input source, Output destination, int n)
{
    // Backwards, so that working in place overwrites only samples that were already moved.
    for (int c = 0; c < upsampler.channels; ++c)
        for (int i = n - 1; i >= 0; --i)
        {
            destination[c][2 * i] = source[c][i];
            destination[c][2 * i + 1] = 0;
        }
    BiquadCascadeProcess(upsampler.cascade, destination, destination, 2 * n);
}

void Decimate2x(Decimator2x& decimator, Input source, Output destination, int m, int* produced)
{
    ChannelCursor from(source, decimator.channels);
    int total = 0;

    while (m > 0)
    {
        const int chunk = std::min(m, ScratchLength);
        const int kept = (chunk - decimator.phase + 1) / 2;

        BiquadCascadeProcess(decimator.cascade, from, decimator.scratch, chunk);
        for (int c = 0; c < decimator.channels; ++c)
            for (int i = 0; i < kept; ++i)
                destination[c][total + i] = decimator.scratch[c][decimator.phase + 2 * i];

        decimator.phase = (decimator.phase + chunk) % 2;
        from.Advance(chunk);
        total += kept;
        m -= chunk;
    }

    if (produced)
        *produced = total;
}
