// A user's presets are the only thing here that cannot be made again.

#include "tests/helpers/EditorRig.h"

#include <csignal>

#include <sys/resource.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using Bar = HvPluginMenuBar;

namespace
{
const std::string One = presetWithDrive("One", "1"), Two = presetWithDrive("Two", "2");
const std::string New = presetWithDrive("New", "5");

/// While it lives, no file can grow beyond a few bytes.
struct FullDisk
{
    FullDisk()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{ 10, before.rlim_max };
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

    rlimit before{};
};

void runWithFile(const EditorRig& rig, int id, const fs::path& file)
{
    juce::Component& chooser =
        rig.choose(Key::Preset, id, id == Bar::ImportId ? "Select file to open" : "Save file as");
    findChild<juce::FileBrowserComponent>(chooser)->setFileName(file.string());
    chooser.exitModalState(1);
    runMessages();
}
} // namespace

TEST(UserPresets, SurviveTheRoundTripThroughTheFile)
{
    {
        const EditorRig rig({ { Drive, 7.5f } });
        rig.saveAs(juce::String::fromUTF8("Café 12\""));
        EXPECT_EQ(rig.label(), "Café 12'");
        EXPECT_FALSE(rig.canSave());

        rig.turn({ { Drive, 8.25f } });
        rig.choose(Key::Preset, Bar::SaveId);
        EXPECT_EQ(rig.userMenu(), "*Café 12'");
    }
    EXPECT_EQ(ReadFile(presetFile()), presetWithDrive("Café 12'", "8.25"));

    const EditorRig later;
    later.choose(Key::Preset, FirstUserPresetId);
    EXPECT_FLOAT_EQ(later.param(Drive).getPlainValue(), 8.25f);
}

TEST(UserPresets, StayInStepBetweenEditors)
{
    const EditorRig first({ { Drive, 1 } }), second({ { Drive, 2 } });
    first.saveAs("One");
    runMessages();
    EXPECT_EQ(second.userMenu(), "One");

    second.saveAs("Two");
    runMessages();
    EXPECT_EQ(first.userMenu(), "*One | Two");
    EXPECT_EQ(ReadFile(presetFile()), One + Two);
}

TEST(UserPresets, OfAnotherProcessAreListedAndNeverOverwritten)
{
    const EditorRig rig;
    WriteFile(presetFile(), One);
    rig.choose(Key::Preset, 0);
    EXPECT_EQ(rig.userMenu(), "One");

    // This one arrives after the menu has opened.
    juce::Component& dialog = rig.choose(Key::Preset, Bar::SaveAsId, "Save As");
    WriteFile(presetFile(), One + Two);
    enterName(dialog, "New");
    EXPECT_EQ(ReadFile(presetFile()), One + New + Two);
}

TEST(UserPresets, OutliveAFullDiskAndTheUserIsTold)
{
    WriteFile(presetFile(), One);
    const EditorRig rig;
    LogCapture log(LogError);
    {
        const FullDisk full;
        rig.saveAs("New");
    }

    EXPECT_EQ(ReadFile(presetFile()), One);
    EXPECT_THAT(takeAlert(), AllOf(HasSubstr(presetFile().string()), HasSubstr("File too large")));
    EXPECT_THAT(log.Take(), HasSubstr("could not be saved"));

    rig.saveAs("Later");
    EXPECT_EQ(ReadFile(presetFile()), One + New + presetWithDrive("Later", "5"));
    EXPECT_EQ(takeAlert(), "");
}

TEST(UserPresets, ADamagedFileIsKeptBeforeItIsRewritten)
{
    for (const std::string copy : { " Presets damaged.txt", " Presets damaged(2).txt" })
    {
        const std::string damaged = One + "garbage " + copy + "\n" + Two;
        WriteFile(presetFile(), damaged);
        const EditorRig rig;
        EXPECT_EQ(rig.userMenu(), "One");

        rig.saveAs("New");
        EXPECT_THAT(takeAlert(), HasSubstr(userFile(copy).string()));
        EXPECT_EQ(ReadFile(userFile(copy)), damaged);
        EXPECT_EQ(ReadFile(presetFile()), One + New);

        rig.saveAs("Again");
        EXPECT_EQ(takeAlert(), "");
    }
}

TEST(UserPresets, AFileThatCannotBeReadIsNeverReplaced)
{
    // A link to itself cannot be opened, not even by root, but a rename would replace it.
    fs::create_directories(presetFile().parent_path());
    fs::create_symlink(presetFile(), presetFile());
    const EditorRig rig;

    rig.saveAs("New");
    EXPECT_THAT(takeAlert(), HasSubstr("could not be saved"));
    EXPECT_TRUE(fs::is_symlink(presetFile()));

    fs::remove(presetFile());
    WriteFile(presetFile(), One);
    rig.saveAs("Later");
    EXPECT_THAT(ReadFile(presetFile()), AllOf(HasSubstr(One), HasSubstr(New)));
}

TEST(UserPresets, SaveGoesToThePresetThatTheLabelNames)
{
    const std::function<void(const EditorRig&)> detours[] = {
        [](const EditorRig& rig) {
            rig.press(Key::Next);
            rig.press(Key::Undo);
        },
        [](const EditorRig& rig) {
            rig.press(Key::B);
            rig.choose(Key::Preset, FirstUserPresetId + 1);
            rig.press(Key::A);
        },
        [](const EditorRig& rig) {
            juce::Component& window = rig.openPresetManager(0);
            pressButton(window, "downButton");
            pressButton(window, "okButton");
        },
        [](const EditorRig&) { WriteFile(presetFile(), Two + One); },
    };
    for (const auto& detour : detours)
    {
        WriteFile(presetFile(), One + Two);
        const EditorRig rig({ { Drive, 1 } });
        rig.turn({ { Drive, 9 } });

        detour(rig);
        EXPECT_EQ(rig.label(), "One*");
        rig.choose(Key::Preset, Bar::SaveId);
        EXPECT_THAT(ReadFile(presetFile()), AllOf(HasSubstr(presetWithDrive("One", "9")), HasSubstr(Two)));
    }
}

TEST(UserPresets, SaveIsDisabledWhenTheLabelNamesNoneOrSeveral)
{
    WriteFile(presetFile(), presetWithDrive("Twin", "1") + presetWithDrive("Twin", "2"));
    const EditorRig rig({ { Drive, 1 } });
    rig.turn({ { Drive, 9 } });
    EXPECT_TRUE(rig.canSave());

    rig.press(Key::Next);
    rig.press(Key::Undo);
    EXPECT_FALSE(rig.canSave());

    WriteFile(presetFile(), One + Two);
    rig.choose(Key::Preset, Bar::SaveId);
    EXPECT_FALSE(rig.canSave());
    EXPECT_EQ(ReadFile(presetFile()), One + Two);
}

TEST(UserPresets, OfOtherVersionsAreCompletedAndClamped)
{
    WriteFile(presetFile(), "preset name = Short, plug = Glowmere, numparam = 2\n1 99\n"
                            "preset name = Long, plug = Glowmere, numparam = 9\n1 1 1 1 1 1 1 1 42\n"
                            "preset name = Foreign, plug = Other, numparam = 1\n1\n");
    const EditorRig rig({ { Bass, 3 } });
    EXPECT_EQ(rig.userMenu(), "Short | Long");

    rig.choose(Key::Preset, FirstUserPresetId);
    EXPECT_THAT(rig.values(), areValues({ 1, 10, 0, 0, 0, 0, 1, 0 }));
    EXPECT_EQ(rig.label(), "Short");

    rig.turn({ { Fat, 1 } });
    rig.choose(Key::Preset, Bar::SaveId);
    EXPECT_THAT(ReadFile(presetFile()), AllOf(HasSubstr("1 10 0 0 0 0\n1 1\n"), HasSubstr("1 1 42\n")));
}

TEST(UserPresets, AreExportedAndImported)
{
    WriteFile(presetFile(), One);
    const EditorRig rig;
    runWithFile(rig, Bar::ExportId, TestHome() / "out.txt");
    EXPECT_EQ(ReadFile(TestHome() / "out.txt"), One);

    WriteFile(TestHome() / "in.txt", Two);
    runWithFile(rig, Bar::ImportId, TestHome() / "in.txt");
    EXPECT_EQ(ReadFile(presetFile()), One + Two);
    EXPECT_EQ(takeAlert(), "");
}

TEST(UserPresets, AFailedExportOrImportIsReported)
{
    WriteFile(presetFile(), New);
    WriteFile(TestHome() / "backup.txt", Two);
    const EditorRig rig;
    {
        const FullDisk full;
        runWithFile(rig, Bar::ExportId, TestHome() / "backup.txt");
    }
    EXPECT_THAT(takeAlert(), AllOf(HasSubstr("backup.txt"), HasSubstr("File too large")));
    EXPECT_EQ(ReadFile(TestHome() / "backup.txt"), Two);

    WriteFile(TestHome() / "in.txt", One + "\xff\xfe\n");
    runWithFile(rig, Bar::ImportId, TestHome() / "in.txt");
    EXPECT_THAT(takeAlert(), AllOf(HasSubstr("in.txt"), HasSubstr("line 4")));
    EXPECT_EQ(ReadFile(presetFile()), New + One);
}
