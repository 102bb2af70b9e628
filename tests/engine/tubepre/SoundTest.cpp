/*
 * Measures what the engine does to sound, by rendering sines and noise and comparing levels,
 * harmonics or single samples. The first test solves the amplifier circuit alone and checks it
 * against the make-up tables; the others go through an EngineRig. Level and harmonic measurements
 * use the second half of the output, when the start has settled. The last tests compare whole
 * signals between rigs, or with the input, to show that channels, block sizes, bad samples and
 * bypass leave no trace.
 */
#include "engine/tubepre/ControlTables.h"
#include "engine/tubepre/Netlists.h"
#include "tests/helpers/Circuits.h"
#include "tests/helpers/EngineRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace
{
// Returns the gain in dB at one frequency, from a fresh engine, so that no state passes from one
// measurement to the next.
double GainDb(const Settings& settings, double hertz, double peak, int rate = Rate)
{
    // The signal has rate samples and lasts one second. Sine is not told the rate, so the
    // frequency is scaled: at twice Rate, 200 Hz is requested as 100.
    const Signal input = Sine(hertz * Rate / rate, peak, rate);
    return ToDb(Rms(SecondHalf(EngineRig(settings, 1, static_cast<float>(rate)).Run(input))) / Rms(input));
}
} // namespace

TEST(Sound, TheAmplifierHasTheGainThatTheMakeupTablesUndo)
{
    double worst = 0;
    for (auto [table, capacitor] : { std::pair<PointTable, double>{ DriveMakeupTable, CathodeCapacitorLean },
                                     std::pair<PointTable, double>{ DriveMakeupTableFat, CathodeCapacitorFat } })
        for (const auto [level, makeup] : table)
        {
            const CSimPtr amp = BuildSolver(AmpNetlist, AmpOutputNode);
            // The capacitor must have its value before CSimInit prepares the solver.
            CSimFindElement(amp->elements, "Ck1")->value = capacitor;
            CSimInit(*amp);

            // Levels are relative to a peak of 0.5, so -60 dB means a peak of 0.0005.
            const Signal input = Sine(1000, 0.5 * FromDb(level), Rate);
            const Volts output = Solve(*amp, ToVolts(input));
            const double gain = ToDb(Rms(SecondHalf(Signal(output.begin(), output.end()))) / Rms(input));

            // The tables hold the amplifier's own gain with its sign unchanged. The tolerance is
            // tightest at -60 dB, where the signal is smallest.
            EXPECT_NEAR(gain, makeup, level == -60 ? 0.03 : 0.25) << level << " dB, " << capacitor << " F";
            worst = std::max(worst, std::abs(gain - makeup));
        }
    std::printf("Worst make-up error: %.3f dB\n", worst);
}

TEST(Sound, DriveAndFatLeaveTheLevelAloneAndOutGainSetsIt)
{
    for (const float fat : { 0, 1 })
        for (const float drive : { 0, 5, 10 })
        {
            const double gain = GainDb({ { Drive, drive }, { Fat, fat } }, 1000, 0.5);
            EXPECT_NEAR(gain, 0, 0.6) << "Drive " << drive << ", Fat " << fat;
            // So tight a tolerance needs the output gain to act after the distortion; ahead of it,
            // 12 dB more would change the shape of the wave.
            EXPECT_NEAR(GainDb({ { Drive, drive }, { Fat, fat }, { OutGain, 12 } }, 1000, 0.5), gain + 12, 1e-4);
        }
}

TEST(Sound, DriveZeroFeedsTheTubes40DbLessThanDriveTen)
{
    // The make-up hides this in the level, but not in the harmonics.
    const auto distortion = [](float drive, double peak) {
        // Taking the second harmonic relative to the fundamental cancels the output level.
        const Signal output = EngineRig({ { Drive, drive } }).Run(Sine(1000, peak, Rate));
        return ToDb(Amplitude(SecondHalf(output), 2000) / Amplitude(SecondHalf(output), 1000));
    };
    // A peak of 0.5 at Drive 0 must distort like 0.5 * 0.01 = 0.005 at Drive 10.
    EXPECT_NEAR(distortion(0, 0.5), distortion(10, 0.5 * FromDb(-40)), 0.1);
}

TEST(Sound, DriveAddsHarmonics)
{
    // Low enough for the first pass to need just -97 dB; from then on each drive must add more
    // than 3 dB to the one before.
    double previous = -100;
    for (const float drive : { 0, 4, 7, 10 })
    {
        const Signal output = EngineRig({ { Drive, drive } }).Run(Sine(1000, 0.5, Rate));
        const SignalView settled = SecondHalf(output);
        const double harmonics = std::hypot(Amplitude(settled, 2000), Amplitude(settled, 3000));
        const double distortion = ToDb(harmonics / Amplitude(settled, 1000));
        EXPECT_GT(distortion, previous + 3) << drive;
        previous = distortion;
    }
    EXPECT_GT(previous, -15);
}

TEST(Sound, EachToneControlMovesItsOwnBand)
{
    struct Case
    {
        ParamIndex control;
        double centre, elsewhere;
    };
    for (auto [control, centre, elsewhere] :
         { Case{ Bass, 30, 5000 }, Case{ Mid, 1000, 20 }, Case{ Treble, 15000, 50 } })
        for (const float dB : { -12, -6, 6, 12 })
        {
            // Both gains share all settings but the control under test, so the amplifier's own
            // gain cancels out. Drive 0 and a low peak keep its distortion small.
            const auto change = [&](double hertz, float eqEnable) {
                return GainDb({ { Drive, 0 }, { control, dB }, { EqEnable, eqEnable } }, hertz, 0.05) -
                       GainDb({ { Drive, 0 }, { EqEnable, eqEnable } }, hertz, 0.05);
            };
            EXPECT_NEAR(change(centre, 1), dB, 2) << control;
            EXPECT_NEAR(change(elsewhere, 1), 0, 1) << control;
            // With the EQ off the control must not alter a single sample, hence the exact zero.
            EXPECT_EQ(change(centre, 0), 0) << control;
        }
}

TEST(Sound, TheBandsStayWhereTheyAreAtAnotherRate)
{
    const Settings settings = { { Drive, 0 }, { Bass, 12 } };
    // 200 Hz lies between the bass centre and the region that Bass leaves alone, so a band that
    // moved with the rate would show here.
    EXPECT_NEAR(GainDb(settings, 200, 0.05, 96000), GainDb(settings, 200, 0.05), 0.1);
}

TEST(Sound, StereoIsTwoMonoEnginesThroughEveryTransition)
{
    EngineRig stereo({}, 2), monoLeft, monoRight;
    std::mt19937 random(1);
    for (int block = 0; block < 1000; ++block)
    {
        const int index = static_cast<int>(random() % NumParams), length = 1 + static_cast<int>(random() % 600);
        const float value = static_cast<float>(random() % 4) / 3;
        // All three engines get the same change at the same sample, and no pause follows, so a
        // transition may still be running when the next change arrives.
        for (EngineRig* rig : { &stereo, &monoLeft, &monoRight })
            FxUIParamSetNorm(rig->engine.GetParam(index), value);

        Signal left = Noise(0.5, length, block), right = Sine(220, 0.25, length, block);
        // The mono engines run first, because Process then overwrites left and right.
        const Signal expectedLeft = monoLeft.Run(left, length), expectedRight = monoRight.Run(right, length);
        float* const buffers[] = { left.data(), right.data() };
        stereo.engine.Process(buffers, buffers, length);

        // Stops at the first difference, since engine state carries over and later blocks would
        // probably fail as well.
        ASSERT_LT(LargestDifference(left, expectedLeft), 1e-6) << block;
        ASSERT_LT(LargestDifference(right, expectedRight), 1e-6) << block;
    }
}

TEST(Sound, DoesNotDependOnTheBlockSizeOrTheOtherChannel)
{
    const Settings settings = { { Drive, 8 }, { Bass, 5 }, { Treble, -4 }, { Fat, 1 } };
    const Signal input = Noise(0.5, 5000);
    const Signal expected = EngineRig(settings).Run(input);

    for (const int blockSize : { 1, 37, 257, 4096 })
        EXPECT_LT(LargestDifference(EngineRig(settings, 2).Run(input, blockSize), expected), 1e-6) << blockSize;
}

TEST(Sound, RecoversFromBrokenSamples)
{
    // 3e38 is finite but close to the largest float, about 3.4e38, so a little gain makes it
    // overflow.
    for (const float broken : { NAN, INFINITY, -INFINITY, 3e38f, -3e38f })
    {
        const Settings settings = { { Drive, 10 }, { Bass, 12 }, { Fat, 1 } };
        EngineRig rig(settings);
        // Starts the engine with the EQ on, so that the switch below happens in mid-run with
        // broken samples passing through.
        rig.Run(Signal(10));
        rig.Set(EqEnable, 0);
        EXPECT_TRUE(AllFinite(rig.Run(Signal(600, broken)))) << broken;
        rig.Set(EqEnable, 1);
        EXPECT_TRUE(AllFinite(rig.Run(Signal(600, broken)))) << broken;

        const Signal tone = Sine(440, 0.25, 6 * Rate);
        // The rig gets three seconds of clean tone to recover, and must then match one that never
        // saw a broken sample.
        EXPECT_LT(LargestDifference(SecondHalf(rig.Run(tone)), SecondHalf(EngineRig(settings).Run(tone))), 1e-4);
    }
}

TEST(Sound, BypassIsExactToTheBitEvenWhileTheEqIsSwitched)
{
    Signal input = Noise(1, 1000);
    // 1e-42 is denormal and would be lost if arithmetic flushed it to zero.
    std::ranges::copy(Signal{ NAN, INFINITY, 1e30f, 1e-20f, 1e-42f, -0.0f }, input.begin());

    EngineRig rig({ { Enable, 0 } });
    for (const float eqEnable : { 1, 0, 1 })
    {
        rig.Set(EqEnable, eqEnable);
        // Compares bytes, because NaN differs from itself and -0 equals 0 under the float
        // comparison.
        EXPECT_EQ(std::memcmp(rig.Run(input).data(), input.data(), input.size() * sizeof(float)), 0);
    }
}
