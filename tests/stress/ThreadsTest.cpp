// Hosts at their worst. These are the tests that also run under ThreadSanitizer.

#include "tests/helpers/EditorRig.h"

#include <random>
#include <thread>

namespace
{
/// A thread that repeats an action, with random numbers of its own, for as long as this lives.
std::jthread repeat(unsigned seed, std::function<void(std::mt19937&)> action)
{
    return std::jthread([=](std::stop_token stop) {
        for (std::mt19937 random(seed); !stop.stop_requested();
             std::this_thread::sleep_for(std::chrono::microseconds(50)))
            action(random);
    });
}

/// Either end of the range, or anything between.
float anyValue(std::mt19937& random)
{
    return std::clamp(std::uniform_real_distribution(-0.3f, 1.3f)(random), 0.0f, 1.0f);
}

/// Plays blocks of any size, and now and then stops, or changes rate and layout, as only the audio side may.
void playStorm(const PluginRig& rig, unsigned seed)
{
    constexpr double Rates[] = { 8000, 44100, 48000, 96000, 192000, 384000 };
    std::mt19937 random(seed);

    for (int block = 0, channels = 2; block < 1500; ++block)
    {
        if (random() % 20 == 0)
            rig.processor->releaseResources();
        if (random() % 20 == 0)
            rig.prepare(channels = 1 + random() % 2, Rates[random() % std::size(Rates)]);

        const int length = random() % (random() % 4 == 0 ? 4097 : 65);
        ASSERT_TRUE(AllFinite(rig.run(Noise(random() % 8 == 0 ? 30 : 1, length, random()), channels)));
    }
    rig.prepare(2, Rate);
}

class Storm : public testing::TestWithParam<unsigned>
{
};
} // namespace

TEST_P(Storm, LeavesAPlugInThatSoundsLikeAFreshOne)
{
    const unsigned seed = GetParam();
    writePreferences({ { "LogLevel", "3" } });
    EditorRig rig;
    {
        std::atomic<bool> playing = true;
        const std::jthread audio([&] {
            playStorm(rig, seed);
            // The last stretch has no reset, so that what the others do must wear off by itself.
            for (int block = 0; block < 300; ++block)
                rig.run(Noise(1, 100, block));
            playing = false;
        });
        const auto automation = repeat(seed + 1, [&](std::mt19937& random) {
            HvParameter* parameter = rig.processor->getParam(random() % (NumParams + 1));
            (parameter ? parameter : rig.processor->getBypassParameter())->setValue(anyValue(random));
            rig.param(random() % NumParams).getCurrentValueAsText();
        });
        const auto project = repeat(seed + 2, [&, saved = rig.saveState()](std::mt19937& random) mutable {
            if (random() % 2)
                saved = rig.saveState();
            else
                rig.processor->setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
        });
        const auto otherTracks = repeat(seed + 3, [](std::mt19937&) { delete createPluginFilter(); });

        for (std::mt19937 random(seed + 4); playing;)
        {
            rig.child<GmrImageMeter>().timerCallback();
            rig.press(static_cast<Key>(random() % 6));
            rig.tick();
            if (random() % 200 == 0)
            {
                rig.close();
                rig.open();
            }
        }
    }

    rig.set({ { Enable, 1 } });
    const PluginRig fresh;
    fresh.processor->setStateInformation(rig.saveState().getData(), 32);

    const Signal second = Sine(440, 0.25, Rate);
    for (int i = 0; i < 4; ++i)
    {
        rig.run(second);
        fresh.run(second);
    }
    EXPECT_LT(LargestDifference(rig.run(second), fresh.run(second)), 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Threads, Storm, testing::Values(100, 200, 300));

TEST(Threads, AStateSavedDuringRecreationHoldsNoDefaults)
{
    const PluginRig rig;
    rig.set({ { Drive, 7.5f }, { Bass, 6 }, { Fat, 1 } });
    const juce::MemoryBlock expected = rig.saveState();

    std::atomic<int> recreations = 0;
    const auto host = repeat(0, [&](std::mt19937&) { rig.prepare(2, ++recreations % 2 ? 44100 : 48000); });
    while (recreations < 500)
        ASSERT_TRUE(rig.saveState() == expected);
}

TEST(Threads, InstancesComeAndGoAtTheSameMoment)
{
    writePreferences({ { "LogLevel", "3" } });
    const juce::ScopedJuceInitialiser_GUI framework;
    const auto createAndDelete = [] {
        for (int i = 0; i < 100; ++i)
            delete createPluginFilter();
    };
    {
        const std::jthread one(createAndDelete), other(createAndDelete);
    }

    // Each found the log open, from its first line to its last.
    const juce::StringArray lines = juce::StringArray::fromLines(ReadFile(userFile(" log.txt")));
    for (const char* text : { "HvProcessor product:", "HvfxC buffer times:" })
        EXPECT_EQ(std::ranges::count_if(lines, [&](const juce::String& line) { return line.contains(text); }), 200);
}
