// A user's presets are the only thing here that cannot be made again.

#include "tests/helpers/EditorRig.h"

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using Bar = HvPluginMenuBar;

namespace
{
// Tests compare the whole file with these texts joined together, so order and formatting count as
// well as content.
const std::string One = presetWithDrive("One", "1"), Two = presetWithDrive("Two", "2");
const std::string New = presetWithDrive("New", "5");

/// While it lives, no file can grow beyond a few bytes.
struct FullDisk
{
    FullDisk()
    {
        // The default action of this signal would end the test program. Ignored, it lets the write
        // fail with an error that the plugin can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops. The hard limit stays as it was, because an ordinary process
        // that lowers it cannot raise it again, and the destructor could not restore the old
        // state.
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
    // Ends the dialog as its confirm button would. The result reaches the plugin through the
    // message queue, so nothing is read or written until runMessages has run.
    chooser.exitModalState(1);
    runMessages();
}

/// What the preset button says instead of opening its menu.
std::string takeWarning(const EditorRig& rig)
{
    rig.press(Key::Preset);
    const std::string warning = takeAlert();
    // No alert means that the menu did open, and it has to be dismissed with 0, which picks
    // nothing.
    if (warning.empty())
        chooseFromMenu(0);
    EXPECT_FALSE(rig.key(Key::Preset).getToggleState());
    return warning;
}

/// A link to itself cannot be opened, not even by root, but a rename would replace it.
void makeUnreadable()
{
    fs::create_directories(presetFile().parent_path());
    // Creating a link fails if the name is taken, so whatever was there goes first; removing a
    // missing file is no error.
    fs::remove(presetFile());
    fs::create_symlink(presetFile(), presetFile());
}

/// Call it before JUCE starts any thread.
pid_t inAnotherProcess(const std::function<void()>& action)
{
    // The child gets only the calling thread. A lock held by another thread at this moment would
    // stay locked in the child for good.
    const pid_t child = fork();
    if (child == 0)
    {
        action();
        // Leaves without running exit handlers or destructors of static objects, which belong to
        // the parent's test run.
        _exit(0);
    }
    return child;
}
} // namespace

TEST(UserPresets, SurviveTheRoundTripThroughTheFile)
{
    {
        const EditorRig rig({ { Drive, 7.5f } });
        // The double quote comes back as an apostrophe in the label, the menu and the file, while
        // the accented letter survives as UTF-8.
        rig.saveAs(juce::String::fromUTF8("Café 12\""));
        EXPECT_EQ(rig.label(), "Café 12'");
        EXPECT_FALSE(rig.canSave());

        // An edit after Save As makes Save worthwhile again; it overwrites the preset in place, so
        // the file still holds just one.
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
    // Word of the new preset travels to the other editor as a message, so the queue has to run
    // before its menu is read.
    runMessages();
    EXPECT_EQ(second.userMenu(), "One");

    second.saveAs("Two");
    runMessages();
    // The star marks the ticked preset. The second editor's save changes the shared list but not
    // the first editor's values, so One stays ticked there.
    EXPECT_EQ(first.userMenu(), "*One | Two");
    EXPECT_EQ(ReadFile(presetFile()), One + Two);
}

TEST(UserPresets, OfAnotherProcessAreListedAndNeverOverwritten)
{
    const EditorRig rig;
    WriteFile(presetFile(), One);
    // Opening the menu and choosing nothing is enough to make the editor pick up a file written
    // behind its back.
    rig.choose(Key::Preset, 0);
    EXPECT_EQ(rig.userMenu(), "One");

    // These arrive after the menu has opened.
    juce::Component& dialog = rig.choose(Key::Preset, Bar::SaveAsId, "Save As");
    WriteFile(presetFile(), One + Two + One);
    enterName(dialog, "New");
    // The editor knew a single One, so New goes right after it. Two and the second One, which it
    // had not seen, follow, even though the name One repeats.
    EXPECT_EQ(ReadFile(presetFile()), One + New + Two + One);
}

TEST(UserPresets, ThatArriveWhileTheManagerIsOpenAreKept)
{
    WriteFile(presetFile(), One + Two);
    const EditorRig rig;
    juce::Component& manager = rig.openPresetManager(0);
    WriteFile(presetFile(), One + Two + New);
    // Delivers the change at once, while the manager window is still open on the old list of One
    // and Two.
    rig.processor->getPresetChangeMgr().sendSynchronousChangeMessage();

    pressButton(manager, "deleteButton");
    pressButton(manager, "okButton");
    // Confirming the window removes One, which was deleted in it, but must not write back the old
    // list as a whole, or New would be lost.
    EXPECT_EQ(ReadFile(presetFile()), Two + New);
}

TEST(UserPresets, OfTwoProcessesSavingAtOnceAreAllKept)
{
    // Without the dialog, so that they really meet.
    const auto saveMany = [](const std::string& prefix) {
        const PluginRig rig;
        HvEditor editor(*rig.processor);
        HvPresetMgr group("Glowmere", 107, {}, 0, NumParams);
        HvPluginPresetMgr manager(editor);
        manager.addGroup(group);
        for (int i = 0; i < 100; ++i)
            while (group.getName() != prefix + std::to_string(i)) // On a slow disk, a save may give up waiting.
                manager.saveAsUserPreset(prefix + std::to_string(i));
    };
    const pid_t other = inAnotherProcess([&] { saveMany("theirs"); });
    saveMany("ours");
    // The child may finish later than the parent, so its last saves are awaited before the file is
    // counted.
    waitpid(other, nullptr, 0);
    // Two processes with 100 presets each. A save that overwrote the other's work would leave
    // fewer, one stored twice would leave more.
    EXPECT_EQ(PresetFileContents(toFile(presetFile())).presets.size(), 200u);
}

TEST(UserPresets, DoNotWaitForEverOnAProcessThatIsStuck)
{
    WriteFile(presetFile(), One);
    const pid_t stuck = inAnotherProcess([] {
        // Length 0 locks from the start of the new file to its end, however far it may grow. The
        // folder exists already, because the preset file was written there first.
        std::ignore = lockf(creat((presetFile().parent_path() / ".Glowmere Presets.lock").c_str(), 0600), F_LOCK, 0);
        // A stopped process keeps its locks, so this one neither finishes nor lets go.
        raise(SIGSTOP);
    });
    // WUNTRACED makes the wait return when the child stops, not only when it ends. From here on
    // the lock is certainly held.
    waitpid(stuck, nullptr, WUNTRACED);
    const EditorRig rig;
    rig.saveAs("New");
    EXPECT_THAT(takeAlert(), HasSubstr("Another program"));

    kill(stuck, SIGKILL);
    // The system drops the lock when the process dies, and waiting for that keeps the second save
    // from meeting it again.
    waitpid(stuck, nullptr, 0);
    rig.saveAs("New");
    EXPECT_EQ(ReadFile(presetFile()), One + New);
}

TEST(UserPresets, AreSavedThroughLinksAsTheSystemFollowsThem)
{
    WriteFile(TestHome() / "sync/presets.txt", One);
    fs::create_directories(TestHome() / "sync/settings");
    fs::create_directories(TestHome() / ".config/Halvorn");
    fs::create_symlink(TestHome() / "sync/settings", presetFile().parent_path());
    // The system resolves ".." from where the link really lies, sync/settings, and so reaches
    // sync/presets.txt. Shortening the path as text would end up beside the linked folder instead.
    fs::create_symlink("../presets.txt", presetFile());

    EditorRig().saveAs("New");
    EXPECT_EQ(ReadFile(TestHome() / "sync/presets.txt"), One + New);
}

TEST(UserPresets, OutliveAFullDiskAndTheUserIsTold)
{
    WriteFile(presetFile(), One);
    const EditorRig rig;
    LogCapture log(LogError);
    {
        // The limit holds for every file this process writes, so it is lifted before the results
        // are checked and the save is tried again.
        const FullDisk full;
        rig.saveAs("New");
    }

    EXPECT_EQ(ReadFile(presetFile()), One);
    EXPECT_THAT(takeAlert(), AllOf(HasSubstr(presetFile().string()), HasSubstr("File too large")));
    EXPECT_THAT(log.Take(), HasSubstr("could not be saved"));
    // The failed preset must vanish from memory too: neither the menu nor the label may show a New
    // that is not in the file.
    EXPECT_EQ(rig.userMenu(), "One");
    EXPECT_EQ(rig.label(), "Default");

    rig.saveAs("New");
    EXPECT_EQ(ReadFile(presetFile()), One + New);
    EXPECT_EQ(takeAlert(), "");
}

TEST(UserPresets, ShowNoChangeThatCouldNotBeSaved)
{
    // Four ways to alter the list: overwrite, add, import and delete. Each is tried on a full disk
    // and has to leave the editor as it was.
    const std::function<void(const EditorRig&)> changes[] = {
        [](const EditorRig& rig) { rig.choose(Key::Preset, Bar::SaveId); },
        [](const EditorRig& rig) { rig.saveAs("New"); },
        [](const EditorRig& rig) { runWithFile(rig, Bar::ImportId, TestHome() / "in.txt"); },
        [](const EditorRig& rig) {
            juce::Component& manager = rig.openPresetManager(0);
            pressButton(manager, "deleteButton");
            pressButton(manager, "okButton");
        },
    };
    WriteFile(TestHome() / "in.txt", New);
    for (const auto& change : changes)
    {
        WriteFile(presetFile(), One + Two);
        const EditorRig rig({ { Drive, 1 } });
        // Drive 1 matches One, and turning it to 9 gives "One*", a state in which Save is allowed
        // and which must outlast the failure.
        rig.turn({ { Drive, 9 } });
        {
            const FullDisk full;
            change(rig);
        }
        EXPECT_THAT(takeAlert(), HasSubstr("could not be saved"));
        EXPECT_EQ(rig.label(), "One*");
        EXPECT_EQ(rig.userMenu(), "One | Two");
        EXPECT_TRUE(rig.canSave());

        // A save with room on the disk shows what the editor still held: One takes the 9, Two is
        // intact, and nothing of the failed change slips into the file.
        rig.choose(Key::Preset, Bar::SaveId);
        EXPECT_EQ(ReadFile(presetFile()), presetWithDrive("One", "9") + Two);
    }
}

TEST(UserPresets, ADamagedFileIsKeptBeforeItIsRewritten)
{
    // Both rounds share a home folder, so the second finds the first copy in place and has to
    // choose the name with (2) rather than overwrite it.
    for (const auto& [copy, damage] : { std::pair{ " Presets damaged.txt", std::string("garbage") },
                                        { " Presets damaged(2).txt", std::string(99, '\0') } })
    {
        const std::string damaged = One + damage + "\n" + Two;
        WriteFile(presetFile(), damaged);
        const EditorRig rig;
        EXPECT_EQ(rig.userMenu(), "One");
        EXPECT_THAT(takeWarning(rig), AllOf(HasSubstr("damaged"), HasSubstr("line 4")));

        rig.saveAs("New");
        EXPECT_THAT(takeAlert(), HasSubstr(userFile(copy).string()));
        EXPECT_EQ(ReadFile(userFile(copy)), damaged);
        // Reading stops at the damage, so Two is not carried over; it lives on only in the copy,
        // which holds the old file byte for byte.
        EXPECT_EQ(ReadFile(presetFile()), One + New);

        // The rewritten file is whole again, so a further save makes no copy and raises no alert.
        rig.saveAs("Again");
        EXPECT_EQ(takeAlert(), "");
    }
}

TEST(UserPresets, AFileThatCannotBeReadIsNeverReplaced)
{
    const EditorRig rig;
    makeUnreadable();
    EXPECT_THAT(takeWarning(rig), HasSubstr("cannot be read"));

    rig.saveAs("New");
    EXPECT_THAT(takeAlert(), HasSubstr("could not be saved"));
    // Writing a new file and renaming it over this one would have succeeded, so the link still
    // being there proves that the save held back.
    EXPECT_TRUE(fs::is_symlink(presetFile()));

    // The link has to go first, since opening it for writing would fail as well.
    fs::remove(presetFile());
    WriteFile(presetFile(), One);
    rig.saveAs("New");
    EXPECT_EQ(ReadFile(presetFile()), One + New);

    makeUnreadable();
    EXPECT_THAT(takeWarning(rig), HasSubstr("cannot be read"));
}

TEST(UserPresets, ThatWereNotAllReadAreExportedOverNothing)
{
    const fs::path backup = TestHome() / "backup.txt", fresh = TestHome() / "fresh.txt";
    const std::string damaged = One + "garbage\n" + Two;
    WriteFile(backup, One + Two);
    WriteFile(presetFile(), damaged);
    const EditorRig rig;
    // Takes the warning about the damaged file away, so that the alerts below can only come from
    // the exports.
    takeWarning(rig);

    // The first two targets exist and must keep their contents, as an incomplete list would
    // replace a fuller file. The fresh one has nothing to lose and receives what could be read,
    // with the same warning.
    for (const fs::path& file : { backup, presetFile(), fresh })
    {
        runWithFile(rig, Bar::ExportId, file);
        EXPECT_THAT(takeAlert(), HasSubstr("damaged")) << file;
    }
    EXPECT_EQ(ReadFile(presetFile()), damaged);
    EXPECT_EQ(ReadFile(fresh), One);

    makeUnreadable();
    takeWarning(rig);
    runWithFile(rig, Bar::ExportId, backup);
    EXPECT_THAT(takeAlert(), HasSubstr("cannot be read"));
    EXPECT_EQ(ReadFile(backup), One + Two);
}

TEST(UserPresets, SaveGoesToThePresetThatTheLabelNames)
{
    // Each detour moves the selection, the bank or the order of the file and then comes back to
    // "One*". Save must find One by that name, not by a remembered position.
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
        // Some detours swap the two presets, so either order passes, as long as One has the 9 and
        // Two is untouched.
        EXPECT_THAT(ReadFile(presetFile()), AllOf(HasSubstr(presetWithDrive("One", "9")), HasSubstr(Two)));
    }
}

TEST(UserPresets, SaveIsDisabledWhenTheLabelNamesNoneOrSeveral)
{
    WriteFile(presetFile(), presetWithDrive("Twin", "1") + presetWithDrive("Twin", "2"));
    const EditorRig rig({ { Drive, 1 } });
    rig.turn({ { Drive, 9 } });
    // With two presets called Twin, Save still works while the editor knows which of them it
    // matched.
    EXPECT_TRUE(rig.canSave());

    // Next and Undo bring back the values and the label, but the label alone fits both Twins, so
    // Save is off.
    rig.press(Key::Next);
    rig.press(Key::Undo);
    EXPECT_FALSE(rig.canSave());

    WriteFile(presetFile(), One + Two);
    // Now no preset bears the name. Even when Save is asked for, the file must stay as it is.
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
    // Short gives two values: 1, and 99, which is clamped to Drive's maximum of 10. The rest take
    // their defaults, so the Bass of 3 set before falls to 0.
    EXPECT_THAT(rig.values(), areValues({ 1, 10, 0, 0, 0, 0, 1, 0 }));
    EXPECT_EQ(rig.label(), "Short");

    rig.turn({ { Fat, 1 } });
    rig.choose(Key::Preset, Bar::SaveId);
    // Saving writes Short out in full, eight values with six to a line. Long keeps its ninth
    // value, 42, though this plugin has no parameter for it.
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
    // The old backup outlives the failed export, so the target may not be emptied before the new
    // contents are safely written.
    EXPECT_EQ(ReadFile(TestHome() / "backup.txt"), Two);

    // A good preset followed by three bytes that cannot be printed. The alert shows each as a
    // question mark, giving "?a?b?", and One is imported all the same.
    WriteFile(TestHome() / "in.txt", One + "\377a\033b\x81\n");
    runWithFile(rig, Bar::ImportId, TestHome() / "in.txt");
    EXPECT_THAT(takeAlert(), AllOf(HasSubstr("in.txt"), HasSubstr("'?a?b?', line 4")));
    EXPECT_EQ(ReadFile(presetFile()), New + One);

    // Three ways to yield nothing: an empty file, a preset for another plugin only, and text that
    // is no preset at all.
    for (const char* text : { "", "preset name = Foreign, plug = Other\n", "garbage" })
    {
        WriteFile(TestHome() / "in.txt", text);
        runWithFile(rig, Bar::ImportId, TestHome() / "in.txt");
        EXPECT_THAT(takeAlert(), HasSubstr("No presets were imported")) << text;
    }
}
