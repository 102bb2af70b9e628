/*
 * Checks the signal blocks sample by sample or by measured level: the gain ramp, the peak meter,
 * the 2x resamplers and the gliding filter cascade. The buffers are mostly processed in place, and
 * several tests cut a signal into blocks to show that state carries over between calls.
 */
#include "engine/dsp/GainRamp.h"
#include "engine/dsp/Oversampling.h"
#include "engine/dsp/PeakMeter.h"
#include "tests/helpers/Signals.h"

#include <gmock/gmock.h>

using testing::Each;
using testing::ElementsAre;

namespace
{
// An input of ones turns the output into the gain itself.
Signal Gains(GainRamp& ramp, int n)
{
    Signal ones(n, 1);
    float* const buffers[] = { ones.data() };
    GainRampProcess(ramp, buffers, buffers, n);
    return ones;
}
} // namespace

TEST(GainRamp, FallsInAStraightLineAcrossBlocksAndLandsExactly)
{
    GainRamp ramp = GainRampNew(1);
    ramp.rampLength = 256;
    GainRampSet(ramp, 0, true);

    // The index i runs on across the three blocks. Steps of 1/256 are exact in float, so equality
    // is fair: sample 128 has gain 0.5, sample 256 reaches 0, and the rest stay there.
    for (int start : { 0, 100, 200 })
        for (int i = start; const float gain : Gains(ramp, 100))
            EXPECT_EQ(gain, std::max(0.0f, 1 - static_cast<float>(i++) / 256));
}

TEST(GainRamp, SettingTheCurrentGainEndsAnArmedRamp)
{
    GainRamp ramp = GainRampNew(1);
    GainRampSet(ramp, 4, true);
    // The target equals the gain still in force, so the ramp towards 4 must be dropped, not merely
    // redirected.
    GainRampSet(ramp, 1, true);
    EXPECT_THAT(Gains(ramp, 300), Each(1.0f));
}

TEST(PeakMeter, MeasuresBeforeItFlushesTinySamples)
{
    PeakMeter meter(2);
    float left[] = { 1e-11f, 0 }, right[] = { -0.5f, 0.25f };
    float* const buffers[] = { left, right };
    PeakMeterUpdate(meter, buffers, 2);

    // The peak still shows 1e-11 although the buffer now holds 0, so measuring has to come before
    // flushing. Peaks are magnitudes: -0.5 counts as 0.5.
    EXPECT_EQ(meter.peak[0], 1e-11f);
    EXPECT_EQ(meter.peak[1], 0.5f);
    EXPECT_THAT(left, ElementsAre(0, 0));
    EXPECT_THAT(right, ElementsAre(-0.5f, 0.25f));
}

TEST(Oversampling, PassesTheAudioBandAndRejectsItsImage)
{
    for (const double hertz : { 100, 5000, 20000 })
    {
        Signal signal = Sine(hertz, 1, Rate / 2);
        // Makes room for the doubled length, since upsampling writes into the same buffer.
        signal.resize(Rate);
        float* const buffers[] = { signal.data() };

        // At the doubled rate, the measure sees every frequency halved.
        Upsampler2x upsampler(1);
        Upsample2x(upsampler, buffers, buffers, Rate / 2);
        // The image of a tone lies at Rate - hertz, which the measure sees at half that frequency.
        // Only the second half is measured, to leave out the filter's start.
        EXPECT_LT(ToDb(Amplitude(SecondHalf(signal), (Rate - hertz) / 2)), -58) << hertz;

        Decimator2x decimator(1);
        Decimate2x(decimator, buffers, buffers, Rate);
        signal.resize(Rate / 2);
        EXPECT_NEAR(ToDb(Amplitude(SecondHalf(signal), hertz)), 0, 1) << hertz;
    }
}

TEST(Oversampling, DecimatesOddLengthsWithoutASeam)
{
    const Signal input = Noise(1, 600);
    const auto decimate = [&](std::initializer_list<int> lengths) {
        Decimator2x decimator(1);
        Signal output(300);
        const float* in = input.data();
        float* out = output.data();
        for (int produced = 0; const int length : lengths)
        {
            // An odd length leaves a sample over for the next call, so the output advances by the
            // count reported and not by length / 2.
            Decimate2x(decimator, &in, &out, length, &produced);
            in += length;
            out += produced;
        }
        return output;
    };

    // The lengths add up to 600, and the result must match one single block exactly.
    EXPECT_EQ(decimate({ 301, 1, 1, 297 }), decimate({ 600 }));
}

TEST(BiquadCascade, GlidesToItsTarget)
{
    BiquadCascade cascade;
    BiquadCascadeInit(cascade, 1);
    cascade.step.gain = 0.25;
    cascade.target.gain = 2;
    cascade.interpolationLeft = 3;

    Signal ones(5, 1);
    float* const buffers[] = { ones.data() };
    BiquadCascadeProcess(cascade, buffers, buffers, 5);
    // The gain starts at 0 and takes three steps of 0.25 over 0, 0.25 and 0.5. Then the target is
    // loaded outright: adding on would give 0.75 instead of 2.
    EXPECT_THAT(ones, ElementsAre(0, 0.25f, 0.5f, 2, 2));
}
