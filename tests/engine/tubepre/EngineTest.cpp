/*
 * Exercises the engine's contract with its host: which contexts it accepts, who owns them
 * afterwards, what it logs and meters, and how it treats memory and the floating-point mode. Some
 * tests create an HvTubePreC by hand to watch creation itself; the others use an EngineRig, change
 * parameters, process buffers and read the results back. Log captures and allocation hooks are in
 * place before the work that they record.
 */
#include "tests/helpers/AllocationCounter.h"
#include "tests/helpers/EngineRig.h"
#include "tests/helpers/Environment.h"

#include <gmock/gmock.h>

#include <random>

#include <xmmintrin.h>

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

TEST(Engine, TakesOnlyAContextThatItSupports)
{
    struct Case
    {
        int in, sidechain, out;
        float rate;
        bool supported;
    };
    for (auto [in, sidechain, out, rate, supported] :
         { Case{ 2, 5, 2, 192000, true }, Case{ 1, 0, 1, 8000, true }, Case{ 0, 0, 0, 48000, true },
           Case{ 3, 0, 2, 48000, false }, Case{ 2, 0, 3, 48000, false }, Case{ 2, 0, 2, 192001, false } })
    {
        HvTubePreC engine;
        auto context = engine.NewContext();
        std::tie(context->numIn, context->numSc, context->numOut, context->sampRate) = { in, sidechain, out, rate };
        // A successful CreateEffect takes the context and nulls the pointer, so ContextChanged
        // needs a copy made beforehand. After a refusal the context stays with the caller.
        const HvfxContext copy = *context;

        EXPECT_EQ(engine.CreateEffect(context), supported);
        EXPECT_EQ(context == nullptr, supported);
        EXPECT_EQ(engine.ContextChanged(copy), !supported);
    }
}

TEST(Engine, StartsAtItsDefaultsAndCanReturnToThem)
{
    LogCapture log(LogDebug, 0);
    const char* defaults = "Enable On\nDrive 5.0\nOut Gain 0.0 dB\nBass 0.0 dB\nMid 0.0 dB\nTreble 0.0 dB\n"
                           "EQ Enable On\nFat Off\n";
    EngineRig rig;
    EXPECT_THAT(log.Take(), HasSubstr(defaults));

    rig.Set({ { Drive, 9 }, { Fat, 1 } });
    // Drops the lines that Set logged, because the comparison below is exact.
    log.Take();
    rig.engine.ResetParamsToDefaults();
    EXPECT_EQ(log.Take(), defaults);
}

TEST(Engine, WithoutAnEffectTouchesNothing)
{
    EngineRig rig;
    rig.engine.DeleteEffect();
    rig.Set(Drive, 9);

    const Signal input = Noise(1, 300);
    EXPECT_EQ(rig.Run(input), input);
    EXPECT_THAT(rig.ReadMeter().level, ElementsAre(0, 0));
}

TEST(Engine, MetersThePeaksSinceTheLastRead)
{
    EngineRig stereo({ { Enable, 0 } }, 2);
    float left[] = { 0.1f, -0.5f }, right[] = { 0, 0 };
    float* const buffers[] = { left, right };
    stereo.engine.Process(buffers, buffers, 2);

    // The first read consumes the peak: 0.5 gives 20 log10(0.5) = -6.02 dB. The second finds
    // nothing new and returns the floor of -144.
    const MeterLevels first = stereo.ReadMeter(), second = stereo.ReadMeter();
    EXPECT_TRUE(first.valid);
    EXPECT_THAT(first.level, ElementsAre(FloatNear(-6.02f, 0.01f), -144));
    EXPECT_FALSE(second.valid);
    EXPECT_THAT(second.level, ElementsAre(-144, -144));

    // Swaps the contents, while buffers still points to the same two arrays, so the peak moves to
    // the right channel.
    std::swap(left, right);
    stereo.engine.Process(buffers, buffers, 2);
    EXPECT_THAT(stereo.ReadMeter().level, ElementsAre(-144, FloatNear(-6.02f, 0.01f)));

    EngineRig mono;
    const auto peak = FloatNear(static_cast<float>(ToDb(Peak(mono.Run(Noise(0.5, 1000))))), 1e-4f);
    EXPECT_THAT(mono.ReadMeter().level, ElementsAre(peak, peak));
}

TEST(Engine, ReportsItsCallsAndLeavesTheFloatingPointModeAsItWas)
{
    // Leaves out the low six bits of MXCSR, the sticky exception flags that ordinary arithmetic
    // may set.
    constexpr unsigned ControlBits = 0xffc0;
    const unsigned mode = _mm_getcsr() & ControlBits;
    LogCapture log(LogInfo);

    // 300 samples in blocks of 200 make calls of 200 and 100, hence the average of 150.
    EngineRig().Run(Signal(300), 200);

    EXPECT_EQ(_mm_getcsr() & ControlBits, mode);
    EXPECT_THAT(log.Take(), AllOf(HasSubstr("HvfxC buffer lengths: count 2 min 100 max 200 avg 150\n"),
                                  HasSubstr("TubePreFx EQ stats:\nCSim total samples 300, iterations 300\n")));
}

TEST(Engine, FailsCleanlyWhenMemoryRunsOut)
{
    static int allocationsLeft;
    HvTubePreC engine;
    auto context = engine.NewContext();

    bool created = false;
    gAllocHooks.allocate = [](std::size_t size) { return allocationsLeft-- > 0 ? std::malloc(size) : nullptr; };
    // With a limit of 2, two allocations succeed and the later ones fail. Raising it step by step
    // makes each allocation in turn the first to fail, until creation succeeds.
    for (int limit = 0; !created; ++limit)
    {
        allocationsLeft = limit;
        created = engine.CreateEffect(context);
        EXPECT_EQ(context == nullptr, created);
    }
    gAllocHooks = {};
}

TEST(Engine, IsSmallAndNeverAllocatesWhileProcessing)
{
    Signal left = Noise(0.5, 700), right = left;
    float* const buffers[] = { left.data(), right.data() };
    const Settings defaults;
    std::mt19937 random(1);

    // Counting starts once the signals exist, because newCalls must stay 0 even while the rig is
    // built.
    AllocationCounter allocations;
    EngineRig rig(defaults, 2);
    const int afterConstruction = allocations.hookCalls;

    for (int block = 0; block < 500; ++block)
    {
        FxUIParamSetNorm(rig.engine.GetParam(random() % NumParams), static_cast<float>(random() % 3) / 2);
        // Lengths run from 0 to 699, so empty blocks occur too.
        rig.engine.Process(buffers, buffers, random() % left.size());
    }

    EXPECT_EQ(allocations.hookCalls, afterConstruction);
    EXPECT_EQ(allocations.newCalls, 0);
    EXPECT_LT(allocations.hookBytes, 256u * 1024);
}
