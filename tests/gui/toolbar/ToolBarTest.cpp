/*
 * Drives the tool bar and its menus through a whole editor and checks what a user or host would
 * notice: parameter values, the preset label, lit buttons and host notifications. Presses and menu
 * choices go in through the rig, which also reads the results back. The label follows the values,
 * so many tests turn a knob and expect a star or another name. Most build their own rig, and steps
 * within a test depend on the state that earlier steps left behind.
 */
#include "tests/helpers/EditorRig.h"

using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
// One value per parameter in index order: Drive is second at 2.5, and Bass, Mid and Treble follow
// from the fourth place as 6, -2, 3.
const std::vector<float> WarmAMix = { 1, 2.5f, 0, 6, -2, 3, 1, 0 };
}

TEST(ToolBar, StepsThroughThePresetsAndWraps)
{
    const EditorRig rig;
    EXPECT_EQ(rig.label(), "Default");

    // Default comes first, so Previous wraps to the last factory preset. The first Next below
    // wraps back to Default, and the second reaches Warm-a-mix.
    rig.press(Key::Previous);
    EXPECT_EQ(rig.label(), "Tube Crunch");
    EXPECT_THAT(rig.values(), areValues({ 1, 6.6f, -2.8f, 0.24f, 0, 0, 1, 1 }));

    rig.press(Key::Next);
    rig.press(Key::Next);
    EXPECT_THAT(rig.values(), areValues(WarmAMix));
    EXPECT_FALSE(rig.key(Key::Next).getToggleState());
}

TEST(ToolBar, NamesThePresetThatTheValuesMatch)
{
    EXPECT_EQ(EditorRig({ { Drive, 9 } }).label(), "Default*");

    const EditorRig rig({ { Drive, 4 } });
    // The turns build on each other: 4.1 and 4.2 match nothing and keep the last name with a star,
    // 4.005 is close enough to 4 to count as equal, and 5 matches Default.
    for (auto [drive, label] : { std::pair{ 4.0f, "Subtle Tube Warmth" },
                                 { 4.1f, "Subtle Tube Warmth*" },
                                 { 4.2f, "Subtle Tube Warmth*" },
                                 { 4.005f, "Subtle Tube Warmth" },
                                 { 5.0f, "Default" } })
    {
        rig.turn({ { Drive, drive } });
        EXPECT_EQ(rig.label(), label);
    }
}

TEST(ToolBar, UndoTogglesAroundTheLastPresetLoad)
{
    const EditorRig rig({ { Drive, 9 } });
    const auto before = rig.values();
    rig.press(Key::Next);
    // An edit made after the load belongs to the later state, so the second Undo has to bring back
    // Fat as well as the preset.
    rig.turn({ { Fat, 1 } });
    const auto after = rig.values();

    rig.press(Key::Undo);
    EXPECT_THAT(rig.values(), areValues(before));
    rig.press(Key::Undo);
    EXPECT_THAT(rig.values(), areValues(after));
    EXPECT_EQ(rig.label(), "Warm-a-mix*");
}

TEST(ToolBar, AnEditThroughTheProcessorIsAnUndoStep)
{
    const EditorRig rig({ { Drive, 9 } });
    rig.processor->setParamValueNotifying(Drive, 2);
    rig.press(Key::Undo);
    EXPECT_FLOAT_EQ(rig.param(Drive).getPlainValue(), 9);
}

TEST(ToolBar, ComparesAndCopiesBanks)
{
    const EditorRig rig;
    HostLog host(*rig.processor);
    const auto lit = [&] { return std::pair(rig.key(Key::A).getToggleState(), rig.key(Key::B).getToggleState()); };

    rig.press(Key::Next);
    rig.press(Key::B);
    // Bank B still holds the defaults, as stepping to the next preset changed bank A only.
    EXPECT_THAT(rig.values(), areValues(DefaultValues));
    EXPECT_EQ(lit(), std::pair(false, true));

    rig.press(Key::A);
    EXPECT_THAT(rig.values(), areValues(WarmAMix));
    rig.turn({ { Drive, 8 } });
    const auto edited = rig.values();

    // Empties the log, so that it shows only what follows. Pressing the active bank and copying to
    // the other one change no current value, so the host must hear nothing.
    host.take();
    rig.press(Key::A);
    rig.press(Key::Copy);
    EXPECT_THAT(host.take(), IsEmpty());
    EXPECT_EQ(lit(), std::pair(true, false));

    rig.press(Key::B);
    EXPECT_THAT(rig.values(), areValues(edited));
    EXPECT_EQ(rig.label(), "Warm-a-mix*");
}

TEST(ToolBar, BypassReachesBothOfTheHostsControls)
{
    const EditorRig rig;
    HostLog host(*rig.processor);
    rig.press(Key::Bypass);
    // Parameter 0 is on when the plugin works, so bypassing turns it to 0 while the host's own
    // bypass goes to 1. Their order does not matter.
    EXPECT_THAT(host.take(), testing::UnorderedElementsAre("0=0", "bypass=1"));
}

TEST(PresetMenu, TicksTheCurrentPresetUntilItIsChanged)
{
    const EditorRig rig;
    // In this description ">" marks a submenu and brackets a disabled entry: with no user presets
    // there is nothing to save over or manage.
    EXPECT_EQ(describe(rig.toolBar().buildPresetMenu()),
              "Factory > | User > | Save As... | (Save) | Import... | Export... | (User Preset Manager)");

    rig.choose(Key::Preset, 2);
    EXPECT_THAT(rig.subMenu(0), HasSubstr("Default | *Warm-a-mix | Clean Bass"));
    EXPECT_FALSE(rig.key(Key::Preset).getToggleState());

    rig.turn({ { Drive, 8 } });
    EXPECT_THAT(rig.subMenu(0), testing::Not(HasSubstr("*")));
    EXPECT_FALSE(rig.canSave());
}

TEST(PresetMenu, ReachesEveryOneOfAThousandPresets)
{
    std::string text;
    // The values repeat every nine presets, so 985 and 994 both have Drive 5.5. The label can only
    // be right if it follows the chosen entry and not the first match.
    for (int i = 0; i < 1000; ++i)
        text += presetWithDrive(std::to_string(i), std::to_string(i % 9 + 1) + ".5");
    WriteFile(presetFile(), text);

    const EditorRig rig;
    const juce::PopupMenu menu = rig.toolBar().buildPresetMenu();
    int reached = 0;
    // Passing true makes the iterator enter submenus. The last fifteen names, 985 to 999, have the
    // highest ids and are the likeliest to be cut off.
    for (juce::PopupMenu::MenuItemIterator items(menu, true); items.next();)
        if (const juce::PopupMenu::Item& item = items.getItem(); item.text.getIntValue() >= 985)
        {
            rig.toolBar().presetMenuCallback(item.itemID);
            reached += rig.label() == item.text;
        }
    EXPECT_EQ(reached, 15);
}

TEST(ToolsMenu, HandsTheManualsPathToTheViewerAsOneArgument)
{
    struct Config : GmrProcessorConfig
    {
        // Spaces, quotes, a command substitution and a semicolon would each change the command if
        // the path went through a shell unquoted.
        juce::File getManualFile() override { return toFile(TestHome() / "a \"b\" $(c) 'd';.pdf"); }
    };
    const std::filesystem::path opened = TestHome() / "opened";
    // This viewer prints a bar after each argument, so a path split in two would show up as an
    // extra bar.
    WriteProgram("xdg-open", "printf '%s|' \"$@\" >~/opened");
    Config().getManualFile().create();

    const PluginRig rig(std::make_unique<Config>());
    GmrEditor editor(*rig.processor);
    findChild<HvPluginMenuBar>(editor)->toolsMenuCallback(HvPluginMenuBar::ManualId);

    // The viewer runs as a process of its own, and its output may appear some time after the menu
    // call has returned.
    EXPECT_TRUE(eventually([&] { return !ReadFile(opened).empty(); }));
    EXPECT_EQ(ReadFile(opened), Config().getManualFile().getFullPathName().toStdString() + "|");
}
