// What Glowmere itself does not use: several groups, linked groups and converters.

#include "tests/helpers/EditorRig.h"

namespace
{
constexpr float Flat[] = { 0, 0, 0 }, WarmTone[] = { 6, -2, 3 };
constexpr FactoryPreset TonePresets[] = { { "Flat", Flat }, { "Warm tone", WarmTone } };

// The converter takes over presets saved under OldTone: below version 50 it returns nullptr and
// the preset is dropped, otherwise it makes one for Tone with the same name, tagged 107 and sized
// for that group's three values.
constexpr PresetConverter Converters[] = {
    { "OldTone",
      [](const PresetRecord& old) { return old.version < 50 ? nullptr : PresetNew(old.name, "Tone", 107, 3); } },
};

struct PresetGroups : testing::Test, PluginRig
{
    PresetGroups()
    {
        info.presetConverters = Converters;
        info.numPresetConverters = 1;
        linked.linkTo(tone);
        for (HvPresetMgr* group : { &all, &tone, &linked })
            manager.addGroup(*group);
    }

    // Declared before all and manager, since members are built in this order and both are
    // initialised from it.
    PluginPresetInfo info = pluginPresetInfo;
    HvEditor editor{ *processor };
    HvPresetMgr all{ "Glowmere", 107, std::span(info.factoryPresets, 10), 0, NumParams };
    HvPresetMgr tone{ "Tone", 107, TonePresets, Bass, 3 };
    HvPresetMgr linked{ "Linked", 107, {}, OutGain, 3 };
    HvPluginPresetMgr manager{ editor, info };
};
} // namespace

TEST_F(PresetGroups, EachSetsAndNamesItsOwnRange)
{
    // Warm-a-mix puts 6, -2, 3 on the tone range, so tone finds the name Warm tone by matching,
    // without being selected itself.
    manager.selectPreset(1);
    EXPECT_EQ(tone.getName(), "Warm tone");

    tone.selectPreset(0);
    manager.checkMatchAll();
    EXPECT_THAT(values(), areValues({ 1, 2.5f, 0, 0, 0, 0, 1, 0 }));
    EXPECT_EQ(all.getName(), "Warm-a-mix*");

    // Drive lies outside the three parameters from Bass on, so tone keeps its plain name; Treble
    // lies inside and earns the star.
    manager.setParam(Drive, 9, true);
    manager.checkMatchAll();
    EXPECT_EQ(tone.getName(), "Flat");
    manager.setParam(Treble, 9, true);
    manager.checkMatchAll();
    EXPECT_EQ(tone.getName(), "Flat*");
}

TEST_F(PresetGroups, ShareOneFileByPlugName)
{
    WriteFile(presetFile(), "preset name = Converted, plug = OldTone, version = 50\n"
                            "preset name = Too old, plug = OldTone, version = 49\n"
                            "preset name = Shared, plug = Linked, numparam = 3\n1 2 3\n" +
                                presetWithDrive("Whole", "1"));
    manager.reloadUserPresets();
    EXPECT_EQ(all.getUserPresetNames(), juce::StringArray("Whole"));
    EXPECT_EQ(tone.getUserPresetNames(), juce::StringArray("Converted", "Shared"));

    // linked has no factory presets, so index 1 is Shared, second in the list it shares with tone.
    // Its 1 2 3 land from OutGain on, not from Bass.
    linked.selectPreset(1);
    EXPECT_THAT(values(), areValues({ 1, 5, 1, 2, 3, 0, 1, 0 }));

    manager.saveAndNotify();
    EXPECT_EQ(PresetFileContents(toFile(presetFile())).presets.size(), 3u);
}
