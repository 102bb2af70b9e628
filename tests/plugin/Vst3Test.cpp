// Loads the built bundle as a host would. This program contains the engine, but none of the plug-in's code.

#include "tests/helpers/EngineRig.h"
#include "tests/helpers/Environment.h"
#include "tests/helpers/Messages.h"
#include "tests/helpers/VirtualDisplay.h"

#include <gmock/gmock.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <dlfcn.h>

using testing::ElementsAre;

namespace
{
constexpr int BlockSize = 512;

/// An instance with its editor in a window of the host's.
struct Track
{
    // The editor comes from its member initialiser, so it exists here. A second track needs a
    // `top` below the first editor, which is 290 high, or their windows overlap.
    Track(std::unique_ptr<juce::AudioPluginInstance> instance, int top) : plugin(std::move(instance))
    {
        editor->setTopLeftPosition(0, top);
        editor->addToDesktop(0);
        runMessages(100);
    }

    // Positions within the 700 by 290 editor; if the controls move in the skin, these must follow.
    void clickFat() const { sendClick(editor->getWindowHandle(), 513, 211); }
    void clickTools() const { sendClick(editor->getWindowHandle(), 486, 17); }
    bool isFat() const { return plugin->getParameters()[Fat]->getValue() != 0; }

    // Declared before the editor, which is made from it and must be destroyed first.
    const std::unique_ptr<juce::AudioPluginInstance> plugin;
    const std::unique_ptr<juce::AudioProcessorEditor> editor{ plugin->createEditorIfNeeded() };
};

class Vst3 : public testing::Test
{
protected:
    void SetUp() override
    {
        // From a copy, as a user would install it.
        const auto bundle = TestHome() / "Glowmere.vst3";
        std::filesystem::copy(VST3_BUNDLE, bundle, std::filesystem::copy_options::recursive);
        format.findAllTypesForFile(types, bundle.string());
        // A failure here keeps the test body from running, so `load` can count on types[0].
        ASSERT_EQ(types.size(), 1);
    }

    std::unique_ptr<juce::AudioPluginInstance> load(int channels = 2)
    {
        auto plugin = format.createInstanceFromDescription(*types[0], Rate, BlockSize);
        const auto set = juce::AudioChannelSet::canonicalChannelSet(channels);
        EXPECT_TRUE(plugin->setBusesLayout({ { set }, { set } }));
        plugin->prepareToPlay(Rate, BlockSize);
        return plugin;
    }

    // Feeds the same signal to both channels, in place and in blocks of 512, so its length must be
    // a multiple of that; `input` has 2048. A mono plug-in uses only the first pointer.
    static Signal run(juce::AudioPluginInstance& plugin, Signal signal)
    {
        Signal right = signal;
        juce::MidiBuffer midi;
        for (std::size_t start = 0; start < signal.size(); start += BlockSize)
        {
            float* const channels[] = { &signal[start], &right[start] };
            juce::AudioBuffer<float> block(channels, plugin.getTotalNumOutputChannels(), BlockSize);
            plugin.processBlock(block, midi);
        }
        // The last channel, so that a fault in the right one of a stereo pair shows.
        return plugin.getTotalNumOutputChannels() == 1 ? signal : right;
    }

    // Takes the route of a host whose user types a value: text to normalised value, then a change
    // that listeners hear of.
    static void type(juce::AudioPluginInstance& plugin, ParamIndex index, const char* text)
    {
        juce::AudioProcessorParameter& parameter = *plugin.getParameters()[index];
        parameter.setValueNotifyingHost(parameter.getValueForText(text));
    }

    // First of the members, so that JUCE's message system is up before the others and outlives
    // them.
    const juce::ScopedJuceInitialiser_GUI framework;
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    const Signal input = Noise(0.5, 4 * BlockSize);
};
} // namespace

TEST_F(Vst3, DescribesItself)
{
    EXPECT_EQ(types[0]->name + " " + types[0]->version + " by " + types[0]->manufacturerName,
              "Glowmere 1.7.0 by Halvorn");

    const auto plugin = load();
    std::vector<juce::String> parameters;
    for (const juce::AudioProcessorParameter* p : plugin->getParameters())
        parameters.push_back(p->getName(99) + "=" + p->getCurrentValueAsText() + p->getLabel());

    // The first eight stand in the order of ParamIndex, whose values the tests here use as
    // indices; Bypass comes behind them.
    EXPECT_THAT(parameters, ElementsAre("Enable=On", "Drive=5.0", "Out Gain=0.0dB", "Bass=0.0dB", "Mid=0.0dB",
                                        "Treble=0.0dB", "EQ Enable=On", "Fat=Off", "Bypass=Off"));
    EXPECT_EQ(plugin->getBypassParameter(), plugin->getParameters().getLast());
    EXPECT_EQ(plugin->getLatencySamples(), 0);

    plugin->releaseResources(); // JUCE asks only an inactive plug-in about layouts.
    EXPECT_FALSE(
        plugin->checkBusesLayoutSupported({ { juce::AudioChannelSet::mono() }, { juce::AudioChannelSet::stereo() } }));
}

TEST_F(Vst3, SoundsLikeTheEngineAndAgainAfterARestore)
{
    for (const int channels : { 1, 2 })
    {
        // The reference uses the engine linked into this program, while the plug-in runs the one
        // in its bundle; the samples must still agree exactly.
        const Signal expected = EngineRig({ { Drive, 7.5f }, { Mid, -6 }, { Fat, 1 } }, channels).Run(input);

        const auto plugin = load(channels);
        type(*plugin, Drive, "7.5");
        type(*plugin, Mid, "-6 dB");
        type(*plugin, Fat, "on");
        EXPECT_EQ(run(*plugin, input), expected);

        juce::MemoryBlock state;
        plugin->getStateInformation(state);
        // A new instance at its defaults, so the settings can only come from the state.
        const auto restored = load(channels);
        restored->setStateInformation(state.getData(), static_cast<int>(state.getSize()));
        EXPECT_EQ(restored->getParameters()[Drive]->getValue(), 0.75f);
        EXPECT_EQ(run(*restored, input), expected);
    }
}

TEST_F(Vst3, ObeysTheHostsBypass)
{
    const auto plugin = load();
    plugin->getBypassParameter()->setValueNotifyingHost(1);
    EXPECT_EQ(run(*plugin, input), input);
}

TEST_F(Vst3, FindsItsSkinInItsOwnBundle)
{
    const auto plugin = load();
    const std::unique_ptr<juce::AudioProcessorEditor> editor(plugin->createEditorIfNeeded());
    EXPECT_EQ(editor->getLocalBounds(), juce::Rectangle(700, 290));
}

TEST_F(Vst3, AnEditorStillRespondsAfterAnotherWasClosed)
{
    const Track kept(load(), 0);
    {
        // Its editor and instance end with this scope, while `kept` lives on in the same process.
        const Track removed(load(), 400);
    }
    kept.clickFat();
    // The click travels through the X server and is handled later, so its effect has to be waited
    // for.
    EXPECT_TRUE(eventually([&] { return kept.isFat(); }));
}

TEST_F(Vst3, TheHostRunsOnUnderAnOpenMenuAndCanRemoveTheLastInstance)
{
    {
        const Track track(load(), 0);
        const int before = countWindowsOnScreen();
        track.clickTools();
        ASSERT_TRUE(eventually([&] { return countWindowsOnScreen() > before; }));
    }
    // The track was destroyed with its menu open, and no window of either may stay.
    EXPECT_TRUE(eventually([] { return countWindowsOnScreen() == 0; }));
}

TEST(Vst3Module, ExportsOnlyItsEntryPointsAndUnloads)
{
    // The shell's ~ is the test's home folder. nm sorts by name, which fixes the order expected
    // below.
    ASSERT_EQ(std::system("'" NM_PROGRAM "' --dynamic --defined-only --just-symbols '" VST3_MODULE "' >~/symbols"), 0);
    EXPECT_EQ(ReadFile(TestHome() / "symbols"), "GetPluginFactory\nModuleEntry\nModuleExit\n");

    void* module = dlopen(VST3_MODULE, RTLD_NOW);
    ASSERT_NE(module, nullptr);
    dlclose(module);
    // RTLD_NOLOAD loads nothing and gives null unless the module is still in memory, so null shows
    // that dlclose removed it.
    EXPECT_EQ(dlopen(VST3_MODULE, RTLD_NOW | RTLD_NOLOAD), nullptr);
}
