/*
 * Checks that changing a control while a tone plays causes neither clicks nor bursts, and that
 * changes made unheard leave nothing behind. Performance runs one continuous sine through the
 * engine in blocks and records the output, so tests can measure its worst click or compare two
 * engines sample by sample. Such comparisons need both engines to have played the same number of
 * samples, because the phase follows the position. The last test drives the effect directly to
 * switch its oversampling.
 */
#include "engine/tubepre/TubePreFx.h"
#include "tests/helpers/EngineRig.h"

#include <gtest/gtest.h>

namespace
{
constexpr double Hertz = 200, Level = 0.25;

/// A step of this size would be 38 dB under the tone. The corners of a linear fade stay below it.
constexpr double ClickLimitDb = -50;

/// Plays an unbroken tone through an engine, and keeps what comes out.
struct Performance : EngineRig
{
    explicit Performance(const Settings& settings = {}) : EngineRig(settings)
    {
        // Long enough for the circuits to settle, and ending on a crest, where a switch shows most.
        Play(Rate / 2 + 60);
        // Drops the settling phase but keeps its last two samples, so the record still includes
        // the step from the old sound to the first changed sample.
        heard.erase(heard.begin(), heard.end() - 2);
    }

    Signal Play(int length, int blockSize = 64)
    {
        // The position goes in as the start of the sine, so the tone continues without a jump from
        // call to call, whatever the block size.
        const Signal output = Run(Sine(Hertz, Level, length, position), blockSize);
        position += length;
        heard.insert(heard.end(), output.begin(), output.end());
        return output;
    }

    // Counts samples played through Play only; calling Run directly leaves it and the record
    // alone.
    int position = 0;
    Signal heard;
};
} // namespace

TEST(Clicks, NoSwitchAndNoKnobMakesOne)
{
    struct Case
    {
        ParamIndex control;
        float there, back;
    };
    for (auto [control, there, back] :
         { Case{ Enable, 0, 1 }, Case{ EqEnable, 0, 1 }, Case{ Fat, 1, 0 }, Case{ Drive, 5, 3 },
           Case{ OutGain, 6, -12 }, Case{ Bass, -12, 6 }, Case{ Mid, 12, -12 }, Case{ Treble, 12, -12 } })
        for (const int blockSize : { 32, 100, 1024 })
        {
            // Drive and Bass start at the values they return to at the end, so for them both a
            // departure and a return are heard.
            Performance performance({ { Drive, 3 }, { Bass, 6 } });
            for (const float value : { there, back })
            {
                performance.Set(control, value);
                // 4800 samples are 100 ms at 48000 samples a second. Blocks of 1024 do not divide
                // them evenly, so a shorter one comes last.
                performance.Play(4800, blockSize);
            }
            EXPECT_LT(ClickDb(performance.heard), ClickLimitDb)
                << "parameter " << control << ", blocks of " << blockSize;
        }
}

TEST(Clicks, AJumpOfDriveMakesNoBurstAndNoThump)
{
    struct Case
    {
        float from, to, fatBefore;
    };
    for (auto [from, to, fatBefore] : { Case{ 0, 10, 0 }, Case{ 10, 0, 0 }, Case{ 6.6f, 0, 1 }, Case{ 0, 5, 0 } })
        for (const int blockSize : { 32, 100, 1024 })
        {
            Performance performance({ { Drive, from }, { Fat, fatBefore } });
            // Two periods of the settled tone, 480 samples at 48000 a second, are enough to find
            // its peak.
            const double before = Peak(performance.Play(480));
            performance.Set({ { Drive, to }, { Fat, 0 } });
            const double during = Peak(performance.Play(Rate, blockSize));
            const double settled = Peak(performance.Play(480));

            // Measured against the louder of the two settled levels, since the change itself may
            // raise or lower the volume. The jump may exceed that by less than 2 dB.
            EXPECT_LT(ToDb(during / std::max(before, settled)), 2) << from << " to " << to;
            // The engine must also arrive where one that started with the new setting already is.
            EXPECT_NEAR(settled, Peak(Performance({ { Drive, to } }).Play(480)), 0.01);
        }
}

TEST(Clicks, AJumpOfDriveOnALowNoteIsGentleAtEveryRate)
{
    struct Case
    {
        double hertz, levelDb;
        float fatAfter;
    };
    for (const int rate : { 44100, 48000, 96000, 192000 })
        for (auto [hertz, levelDb, fatAfter] : { Case{ 44, -12, 0 }, Case{ 62, -3, 0 }, Case{ 62, -12, 1 } })
        {
            EngineRig rig({ { Drive, 10 }, { Bass, 12 } }, 1, static_cast<float>(rate));
            // A quarter of a period, where a sine peaks: 44 Hz at 48000 samples a second gives 272
            // after rounding down.
            const int crest = static_cast<int>(rate / hertz / 4);
            const auto play = [&](int start, int length) {
                // Sine counts at the fixed Rate, so the frequency is scaled to come out right at
                // this engine's rate.
                return rig.Run(Sine(hertz * Rate / rate, FromDb(levelDb), length, start));
            };

            // One second holds a whole number of periods, so playing rate + crest samples ends on
            // a crest, and the next call continues from crest without a break in phase.
            const double before = Peak(SecondHalf(play(0, rate + crest)));
            rig.Set({ { Drive, 0 }, { Fat, fatAfter } });
            const Signal after = play(crest, rate);
            // The second half of the output stands for the new settled level, and the whole of it
            // includes the transition.
            EXPECT_LT(ToDb(Peak(after) / std::max(before, Peak(SecondHalf(after)))), 5) << rate << ", " << hertz;
        }
}

TEST(Clicks, ASwitchThatIsAutomatedAlongASlopeSwitchesOnce)
{
    for (const ParamIndex control : { Enable, EqEnable, Fat })
    {
        const Settings off = { { Drive, 3 }, { Mid, -12 }, { control, 0 } };
        Performance sloped(off), stepped(off);
        stepped.Set(control, 1);
        for (int block = 1; block <= 100; ++block)
        {
            sloped.Set(control, static_cast<float>(block) / 100);
            // The slope starts at 0.01 and must already count as on, in step with the engine
            // switched to 1 at once. The 99 further values must not start the switch again,
            // because the outputs have to match exactly.
            ASSERT_EQ(sloped.Play(64), stepped.Play(64)) << control;
        }
    }
}

TEST(Clicks, APotTurningOnShortBlocksNeitherBuzzesNorLags)
{
    Performance turned({ { Drive, 0 } }), reference({ { Drive, 0 }, { Bass, 12 } });
    for (int block = 1; block <= 200; ++block)
    {
        // Climbs by 0.07 a block and reaches 12 at block 172. Odd blocks sit 0.001 lower, so the
        // knob never quite rests and a new glide may be asked for in each block.
        turned.Set(Bass, std::min(12.0f, 0.07f * static_cast<float>(block)) - 0.001f * static_cast<float>(block % 2));
        turned.Play(64);
        reference.Play(64);
    }

    EXPECT_LT(ClickDb(turned.heard), -60);
    // Twenty-eight blocks after the climb, the level must have caught up with an engine that had
    // Bass at 12 from the start.
    EXPECT_NEAR(ToDb(Rms(SignalView(turned.heard).last(480)) / Rms(SignalView(reference.heard).last(480))), 0, 0.2);
}

TEST(Clicks, WhatHappensWhileBypassedLeavesNoTrace)
{
    // The second value has to restore the default, because the direct engine never touches these
    // controls.
    const std::pair<ParamIndex, std::array<float, 2>> detours[] = { { OutGain, { 12, 0 } }, { EqEnable, { 0, 1 } } };
    for (const auto& [control, values] : detours)
    {
        Performance detoured({ { Enable, 0 } }), direct({ { Enable, 0 } });
        for (const float value : values)
        {
            detoured.Set(control, value);
            detoured.Play(1000);
            // Both engines advance equally, which keeps their tones in phase for the comparison.
            direct.Play(1000);
        }

        detoured.Set(Enable, 1);
        direct.Set(Enable, 1);
        EXPECT_LT(LargestDifference(detoured.Play(2000), direct.Play(2000)), 1e-6) << control;
    }
}

TEST(Clicks, AChangeThatWasNotHeardIsNotPlayedAfterEnable)
{
    enum Moment
    {
        JustBeforeBypass,
        WhileBypassed,
        WithEnable ///< As a preset does it.
    };
    for (const Settings& change : { Settings{ { Drive, 0 } }, Settings{ { Fat, 0 } }, Settings{ { OutGain, -12 } } })
        for (const Moment moment : { JustBeforeBypass, WhileBypassed, WithEnable })
        {
            const Settings crunch = { { Drive, 10 }, { Fat, 1 } };
            Performance changed(crunch), direct(crunch);
            // Reset before the change lets this engine take the new settings without a fade, as
            // the reference for what should be heard after enabling.
            direct.engine.Reset();
            direct.Set(change);

            for (Performance* performance : { &changed, &direct })
            {
                // Sends the change only at the chosen moment, and an empty set of settings at the
                // others. For the direct engine it repeats values already in place.
                const auto reach = [&](Moment now) { performance->Set(now == moment ? change : Settings()); };
                reach(JustBeforeBypass);
                // One short block, so a change made just before it is still under way when the
                // bypass arrives.
                performance->Play(64);
                performance->Set(Enable, 0);
                performance->Play(1000);
                reach(WhileBypassed);
                performance->Play(64);
                reach(WithEnable);
                performance->Set(Enable, 1);
            }
            EXPECT_LT(LargestDifference(changed.Play(4000), direct.Play(4000)), 1e-6)
                << change.front().first << " at " << moment;
        }
}

TEST(Clicks, ASwitchedOffToneStackStaysAtRestThroughAnEnableFade)
{
    // Both end up bypassed, but one passes through a fade to get there and the other starts that
    // way.
    Performance toggled({ { EqEnable, 0 }, { Bass, 12 } }), left({ { EqEnable, 0 }, { Bass, 12 }, { Enable, 0 } });
    toggled.Set(Enable, 0);
    // Each round plays first and sets afterwards: the engines are enabled after 1000 samples, and
    // the tone stack is switched on after 1000 more, just before the output is compared. Any
    // signal that had reached the idle stack during the fades would show as a difference.
    for (const ParamIndex control : { Enable, EqEnable })
        for (Performance* performance : { &toggled, &left })
        {
            performance->Play(1000);
            performance->Set(control, 1);
        }

    const Signal output = toggled.Play(2000);
    EXPECT_LT(LargestDifference(output, left.Play(2000)), 1e-6);
    EXPECT_LT(ClickDb(output), ClickLimitDb);
}

TEST(Clicks, AResetInMidFadeLeavesAFreshEffect)
{
    for (const Settings& change : { Settings{ { Bass, 12 } }, Settings{ { Fat, 1 } }, Settings{ { EqEnable, 0 } },
                                    Settings{ { Enable, 0 } }, Settings{ { Drive, 9 } } })
    {
        Performance interrupted;
        interrupted.Set(change);
        // 100 samples in, the change is meant to be still in progress when Reset interrupts it.
        interrupted.Play(100);
        interrupted.engine.Reset();

        // The later switches would bring a fade that was left half done to light.
        EngineRig fresh(change);
        // Both get this tone from phase zero through Run, since the interrupted engine has already
        // played further than the fresh one.
        const Signal tone = Sine(Hertz, Level, 1000);
        for (const Settings& next :
             { Settings{ { Treble, 3 } }, Settings{ { EqEnable, 0 } }, Settings{ { Enable, 0 } } })
        {
            interrupted.Set(next);
            fresh.Set(next);
            EXPECT_LT(LargestDifference(interrupted.Run(tone), fresh.Run(tone)), 1e-6) << change.front().first;
        }
    }
}

TEST(Clicks, OversamplingIsSwitchedThroughSilence)
{
    TubePreFx fx(Rate, 1);
    Signal signal = Sine(Hertz, Level, Rate);
    const auto run = [&](int start) {
        // Processes half the signal in place, so afterwards the one buffer holds the output before
        // and after the switch.
        float* const buffers[] = { &signal[start] };
        fx.Process(buffers, buffers, Rate / 2);
    };

    run(0);
    FxParamHandOver(fx.upsample, 1);
    run(Rate / 2);

    const SignalView output = signal;
    // Skips the first 1000 samples, where the effect is still starting up.
    EXPECT_LT(ClickDb(output.subspan(1000)), ClickLimitDb);
    // Looks at four samples around the 256th after the request, where the output has to be almost
    // silent for the switch to pass unheard.
    EXPECT_LT(Peak(output.subspan(Rate / 2 + 254, 4)), 0.003);
    // Compares the last 4800 samples before the request with the last 4800 of the signal, so the
    // sound must have returned at about the same level.
    EXPECT_NEAR(ToDb(Rms(output.last(4800)) / Rms(output.subspan(Rate / 2 - 4800, 4800))), 0, 1);
}
