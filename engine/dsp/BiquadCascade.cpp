#include "engine/dsp/BiquadCascade.h"

namespace
{
using Setting = BiquadCascade::Setting;

constexpr std::array<BiquadCoefficients, BiquadCascade::Sections> OversamplingLowPass{ {
    { .a2 = 0.959045231f, .b2 = 1, .a1 = -0.29962644f, .b1 = 0.0172895994f },
    { .a2 = 0.845722854f, .b2 = 1, .a1 = -0.421457231f, .b1 = 0.201746896f },
    { .a2 = 0.638989747f, .b2 = 1, .a1 = -0.718431771f, .b1 = 0.742619634f },
    { .a2 = 0.388188839f, .b2 = 1, .a1 = -1.09523439f, .b1 = 1.74587905f },
} };

float FilterSample(const Setting& setting, BiquadCascade::ChannelState& state, double x)
{
    for (int s = 0; s < BiquadCascade::Sections; ++s)
    {
        const auto& [a2, b2, a1, b1] = setting.coefficients[s];
        const auto [w2, w1] = state[s];
        const double w = x - a1 * w1 - a2 * w2;
        x = w + b1 * w1 + b2 * w2;
        state[s] = { .w2 = w1, .w1 = w };
    }
    return static_cast<float>(x * setting.gain);
}

void Advance(Setting& setting, const Setting& step)
{
    for (int s = 0; s < BiquadCascade::Sections; ++s)
    {
        setting.coefficients[s].a2 += step.coefficients[s].a2;
        setting.coefficients[s].b2 += step.coefficients[s].b2;
        setting.coefficients[s].a1 += step.coefficients[s].a1;
        setting.coefficients[s].b1 += step.coefficients[s].b1;
    }
    setting.gain += step.gain;
}
} // namespace

void BiquadCascadeInit(BiquadCascade& cascade, int channels)
{
    cascade = {};
    cascade.channels = std::min(channels, MaxChannels);
    cascade.state.resize(cascade.channels);
}

void BiquadCascadeLoad(BiquadCascade& cascade, double gain)
{
    cascade.current = { OversamplingLowPass, gain };
    BiquadCascadeClear(cascade);
}

void BiquadCascadeClear(BiquadCascade& cascade)
{
    std::ranges::fill(cascade.state, BiquadCascade::ChannelState{});
}

void BiquadCascadeProcess(BiquadCascade& cascade, Input source, Output destination, int n)
{
    for (int i = 0; i < n; ++i)
    {
        for (int c = 0; c < cascade.channels; ++c)
            destination[c][i] = FilterSample(cascade.current, cascade.state[c], source[c][i]);

        if (cascade.interpolationLeft > 0)
        {
            Advance(cascade.current, cascade.step);
            if (--cascade.interpolationLeft == 0)
                cascade.current = cascade.target;
        }
    }
}
