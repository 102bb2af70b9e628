/*
 * Compares blocks from the plug-in's processor with those of a bare engine in EngineRig, which
 * must match sample for sample, and checks that audio leaves as it came in when preparation or the
 * creation of an effect fails. An effect carries history from block to block, so processor and
 * reference must run the same blocks in the same order. The state tests cover what is saved, and
 * how short or wild data is taken.
 */
#include "tests/helpers/PluginRig.h"

using juce::AudioChannelSet;
using testing::HasSubstr;

namespace
{
const Settings Crunch = { { Drive, 7.5f }, { Bass, 6 }, { Fat, 1 } };

/// An engine that creates only so many effects.
struct FailingConfig : GmrProcessorConfig
{
    struct Engine : HvTubePreC
    {
        bool CreateEffect(std::unique_ptr<HvfxContext>& c) override
        {
            // The count drops with each call, so with `left` at 1 the first effect is made, and
            // the second and later ones are refused.
            return left-- > 0 && HvTubePreC::CreateEffect(c);
        }
        int left = 0;
    };

    /// With a negative count there is no engine at all.
    explicit FailingConfig(int effects) : count(effects) {}

    std::unique_ptr<HvfxC> createEngine() override
    {
        auto engine = std::make_unique<Engine>();
        engine->left = count;
        return count < 0 ? nullptr : std::move(engine);
    }

    const int count;
};
} // namespace

TEST(Processor, AcceptsOnlyMonoAndStereoThroughout)
{
    const PluginRig rig;
    const AudioChannelSet sets[] = { AudioChannelSet::mono(), AudioChannelSet::stereo(), AudioChannelSet::disabled(),
                                     AudioChannelSet::createLCR() };
    for (int in = 0; in < 4; ++in)
        for (int out = 0; out < 4; ++out)
            EXPECT_EQ(rig.processor->isBusesLayoutSupported({ { sets[in] }, { sets[out] } }), in == out && in < 2);
}

TEST(Processor, SoundsLikeTheEngineAndKeepsItsValuesInEveryLayoutAndRate)
{
    const PluginRig rig;
    rig.set(Crunch);
    const Signal input = Noise(0.5, 2000);

    // One processor goes through all the layouts, so Crunch must survive each preparation, while a
    // fresh reference starts from rest every time.
    for (auto [channels, rate] : { std::pair{ 2, 48000.f }, { 1, 48000.f }, { 1, 192000.f }, { 2, 44100.f } })
    {
        rig.prepare(channels, rate);
        EXPECT_EQ(rig.run(input, channels), EngineRig(Crunch, channels, rate).Run(input)) << channels << " at " << rate;
        EXPECT_EQ(rig.param(Drive).getDefaultValue(), 0.5f);
    }
}

TEST(Processor, KeepsItsEffectWhenPreparedAlikeAndResetsItOnRelease)
{
    const PluginRig rig;
    EngineRig reference({}, 2);
    const Signal input = Noise(0.5, 512);

    const Signal fromRest = reference.Run(input);
    EXPECT_EQ(rig.run(input), fromRest);
    rig.prepare(2, 48000);
    // The reference continues from its first block, so equality here shows that preparing again
    // with the same values kept the effect's history.
    EXPECT_EQ(rig.run(input), reference.Run(input));
    rig.processor->releaseResources();
    EXPECT_EQ(rig.run(input), fromRest);
}

TEST(Processor, PassesABlockThroughAfterARefusedPreparation)
{
    const PluginRig rig;
    LogCapture log(LogError);
    const Signal input = Noise(0.5, 512);

    // A rate of 0 and then one that is too high are refused, each with a log line of its own.
    rig.processor->prepareToPlay(0, 512);
    rig.prepare(1, 384000);
    EXPECT_EQ(rig.run(input, 1), input);
    EXPECT_EQ(log.Take(), "HvProcessor bad play parameters: samplesPerBlock 512, sampRate 0.000000\n"
                          "HvProcessor context not supported after InitContext!\n");

    rig.prepare(1, 96000);
    EXPECT_NE(rig.run(input, 1), input);
}

TEST(Processor, PassesAudioThroughWithoutAnEngineOrAnEffect)
{
    struct Case
    {
        int effects, parameters;
        const char* message;
    };
    writePreferences({ { "LogLevel", "1" } });

    for (auto [effects, parameters, message] : {
             // -1 gives no engine and so no parameters. 0 fails at 48000 Hz, before prepare is
             // called, and leaves no parameters either. 1 gets past that, so the 8 parameters
             // exist, and fails only when prepare asks for 44100 Hz.
             Case{ -1, 0, "error creating hvfx!" },
             Case{ 0, 0, "CreateEffect failed: numIn 2 numOut 2, sampRate 48000.000000" },
             Case{ 1, 8, "CreateEffect failed: numIn 2 numSc 0 numOut 2, sampRate 44100.000000" },
         })
    {
        const PluginRig rig(std::make_unique<FailingConfig>(effects));
        rig.prepare(2, 44100);
        const juce::MemoryBlock zeros(32, true);
        rig.processor->setStateInformation(zeros.getData(), 32);

        const Signal input = Noise(0.5, 512);
        EXPECT_EQ(rig.run(input), input);
        EXPECT_EQ(rig.saveState().getSize(), 4u * parameters);
        EXPECT_EQ(rig.processor->getBypassParameter() != nullptr, parameters > 0);
        EXPECT_THAT(ReadFile(userFile(" log.txt")), HasSubstr(message));
    }
}

TEST(State, IsOneLittleEndianFloatForEachParameter)
{
    const PluginRig saver, loader;
    saver.set(Crunch);
    const juce::MemoryBlock state = saver.saveState();
    // Values are stored normalised: Drive 7.5 / 10 and Bass (6 + 12) / 24 are both 0.75.
    EXPECT_EQ(juce::String::toHexString(state.getData(), static_cast<int>(state.getSize()), 4),
              "0000803f 0000403f 0000003f 0000403f 0000003f 0000003f 0000803f 0000803f");

    HostLog host(*loader.processor);
    loader.processor->setStateInformation(state.getData(), 32);
    EXPECT_EQ(loader.values(), saver.values());
    EXPECT_TRUE(host.take().empty());
}

TEST(State, IsIgnoredWhenShortAndTamedWhenWild)
{
    const PluginRig rig;
    const float state[10] = { 0, NAN, 1.5f, -0.5f, INFINITY, 0.75f, 1, 1, 7, 7 };

    // Eight floats need 32 bytes; with one byte less the whole state is ignored.
    for (const int size : { -4, 0, 31 })
        rig.processor->setStateInformation(state, size);
    EXPECT_EQ(rig.values(), DefaultValues);

    // NAN gives Drive its default of 5. The other values are limited to 0 to 1 before scaling, so
    // 1.5 becomes 12 dB, and the last two floats are ignored.
    rig.processor->setStateInformation(state, sizeof state);
    EXPECT_THAT(rig.values(), areValues({ 0, 5, 12, -12, 12, 6, 1, 1 }));
    EXPECT_EQ(rig.processor->getBypassParameter()->getValue(), 1);
}
