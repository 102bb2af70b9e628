/*
 * Drives the menus, dialogs and windows of the editor and judges them mostly by the files they
 * leave behind. Known presets or preferences are written before a rig opens; the tests then choose
 * menu items, press buttons and read the files back. The preset manager works on a copy that its
 * own OK writes out, so edits must vanish in any other ending. The last two tests walk through the
 * Ways table, which leads to each listed menu or window with an unsaved edit pending where there
 * is something to edit.
 */
#include "gui/dialogs/AboutDialog.h"
#include "tests/helpers/EditorRig.h"
#include "tests/helpers/VirtualDisplay.h"

#include <sys/wait.h>

using juce::Component;
using juce::KeyPress;
using Bar = HvPluginMenuBar;

namespace
{
// Each string is the file text of one preset, so joining them in some order gives the expected
// file. "Café" brings in a character of more than one byte.
const std::string A = presetWithDrive("A", "1"), B = presetWithDrive("B", "2"), Cafe = presetWithDrive("Café", "3");

/// Selects a row, unless that is negative, presses the buttons in turn, and returns the file.
std::string manage(int row, std::vector<const char*> buttons)
{
    WriteFile(presetFile(), A + B + Cafe);
    const EditorRig rig;
    Component& window = rig.openPresetManager(row);
    for (const char* button : buttons)
        pressButton(window, button);
    return ReadFile(presetFile());
}

void minimise(Component& window, bool minimised)
{
    // Marks the native window first, then makes the peer look at its state again, so that JUCE
    // notices the change before the messages run.
    markMinimised(window.getWindowHandle(), minimised);
    window.getPeer()->handleMovedOrResized();
    runMessages();
}

// The editor of an open EditorRig does not count, as it is no desktop window of its own; callers
// rely on that to wait for a dialog to go.
bool nothingIsOpen()
{
    return Component::getNumCurrentlyModalComponents() == 0 && juce::Desktop::getInstance().getNumComponents() == 0;
}
} // namespace

TEST(PresetManagerWindow, ReordersAndDeletesOnlyOnOk)
{
    // Up does nothing in the first row. Two downs give B, A, Café and then B, Café, A, and the
    // third does nothing in the last row.
    EXPECT_EQ(manage(0, { "upButton", "downButton", "downButton", "downButton", "okButton" }), B + Cafe + A);
    EXPECT_EQ(manage(2, { "upButton", "okButton" }), A + Cafe + B);
    // The selection stays on its row, so the second press deletes B, which has moved up into row
    // 0.
    EXPECT_EQ(manage(0, { "deleteButton", "deleteButton", "okButton" }), Cafe);
    // When the last row goes, the selection moves to the new last one: Café is deleted first, then
    // B.
    EXPECT_EQ(manage(2, { "deleteButton", "deleteButton", "okButton" }), A);
    // Deletes B, then Café, then A; the fourth press meets an empty list and must do nothing.
    EXPECT_EQ(manage(1, { "deleteButton", "deleteButton", "deleteButton", "deleteButton", "okButton" }), "");
    // Without a selection the edit buttons leave the list alone.
    EXPECT_EQ(manage(-1, { "renameButton", "deleteButton", "upButton", "downButton", "okButton" }), A + B + Cafe);
    EXPECT_EQ(manage(1, { "upButton", "deleteButton", "cancelButton" }), A + B + Cafe);
}

TEST(PresetManagerWindow, Renames)
{
    struct Case
    {
        std::string typed;
        const char* button;
        std::string name;
    };
    // Typing nothing keeps the old name, and double quotes become single ones. In the last case
    // 126 letters and a two-byte é make 128 bytes; the é is dropped whole, never cut in half.
    for (const auto& [typed, button, name] :
         { Case{ "", "OK", "Café" }, Case{ "Thé \"2\"", "OK", "Thé '2'" }, Case{ "No", "cancelButton", "Café" },
           Case{ std::string(126, 'x') + "é", "OK", std::string(126, 'x') } })
    {
        WriteFile(presetFile(), A + B + Cafe);
        const EditorRig rig;
        Component& window = rig.openPresetManager(2);
        pressButton(window, "renameButton");
        // The typed text is expected to replace the old name, not to be added to it.
        if (!typed.empty())
            findChild<juce::TextEditor>(openWindow("Rename"))->insertTextAtCaret(typed);
        pressButton(openWindow("Rename"), button);
        // Confirming the name changes just the manager's list; this second OK writes the file.
        pressButton(window, "okButton");
        EXPECT_EQ(ReadFile(presetFile()), A + B + presetWithDrive(name, "3"));
    }
}

TEST(PresetManagerWindow, MovesUpOnlyAsFarAsKeepsItOnTheScreen)
{
    WriteFile(presetFile(), A);
    for (const std::string scale : { "100", "200" })
    {
        writePreferences({ { "InterfaceScale", scale } });
        const EditorRig rig;
        const Component& window = rig.openPresetManager(0);
        const juce::Rectangle screen = window.getParentMonitorArea();
        EXPECT_EQ(window.getX(), screen.getWidth() / 4);
        // At 200 the window covers twice as much of the screen, so starting a quarter of the way
        // down would push its lower edge off. It is moved up until that edge meets the bottom.
        EXPECT_EQ(window.getY(), scale == "100" ? screen.getHeight() / 4 : screen.getHeight() - window.getHeight());
    }
}

TEST(PresetManagerWindow, KeepsItsEditsWhileItIsMinimised)
{
    WriteFile(presetFile(), A + B);
    const EditorRig rig;
    pressButton(rig.openPresetManager(0), "deleteButton");
    // The window is looked up afresh each time, so no reference is kept across minimising and
    // restoring.
    for (const bool minimised : { true, false, true, false })
        minimise(openWindow("Preset Manager"), minimised);

    pressButton(openWindow("Preset Manager"), "okButton");
    EXPECT_EQ(ReadFile(presetFile()), B);
}

TEST(Dialogs, ReturnConfirmsAndEscapeCancelsExceptInAbout)
{
    const EditorRig rig;
    const KeyPress returnKey(KeyPress::returnKey);

    findChild<juce::TextEditor>(rig.choose(Key::Preset, Bar::SaveAsId, "Save As"))->keyPressed(returnKey);
    EXPECT_TRUE(eventually(nothingIsOpen));
    rig.choose(Key::Preset, Bar::SaveAsId, "Save As").keyPressed(KeyPress(KeyPress::escapeKey));
    EXPECT_TRUE(eventually(nothingIsOpen));
    // Return saved one preset, with an empty name and the default Drive of 5; the dialog ended by
    // Escape added none.
    EXPECT_EQ(ReadFile(presetFile()), presetWithDrive("", "5"));

    sendEscape(rig.choose(Key::Tools, Bar::PreferencesId, "Preferences").getWindowHandle());
    EXPECT_TRUE(eventually(nothingIsOpen));

    sendEscape(rig.choose(Key::Tools, Bar::AboutId, "About").getWindowHandle());
    // Gives the Escape time to arrive. Had it closed the window, the next line would find no About
    // to send Return to.
    runMessages(100);
    openWindow("About").keyPressed(returnKey);
    EXPECT_TRUE(eventually(nothingIsOpen));
    click(*findChild<AboutComponent>(rig.choose(Key::Tools, Bar::AboutId, "About")));
    EXPECT_TRUE(eventually(nothingIsOpen));
}

TEST(PreferencesDialog, AppliesItsValuesOnlyOnOk)
{
    for (auto [button, confirmed] : { std::pair{ "cancelButton", false }, { "okButton", true } })
    {
        const EditorRig rig;
        Component& dialog = rig.choose(Key::Tools, Bar::PreferencesId, "Preferences");
        EXPECT_EQ(findChild<DialogContent>(dialog)->getLocalBounds(), juce::Rectangle(400, 148));
        for (const char* row : { "Interface scale:", "Knob drag mode:" })
            findChild<juce::ComboBox>(*findChild(dialog, row))->setSelectedItemIndex(1, juce::sendNotificationSync);
        // Value popups start enabled, so one click asks for them to be off.
        click(*findChild<juce::ToggleButton>(dialog));
        pressButton(dialog, button);

        EXPECT_EQ(juce::Desktop::getInstance().getGlobalScaleFactor(), confirmed ? 1.25f : 1);
        EXPECT_EQ(rig.child<juce::Slider>("mid").getSliderStyle() == juce::Slider::RotaryHorizontalDrag, confirmed);
        EXPECT_EQ(rig.processor->getShowValuePopups(), !confirmed);
        // The Tools key must be released however the dialog ended.
        EXPECT_FALSE(rig.key(Key::Tools).getToggleState());
    }
}

TEST(PreferencesDialog, OffersLoggingWithAltAndKeepsValuesThatItDoesNotList)
{
    // 33 is a value that the dialog does not offer, so pressing OK must not replace it with a
    // listed one.
    writePreferences({ { "MeterUpdateMsec", "33" } });
    const EditorRig rig;
    // The modifiers are global, so Alt is held just for the call that opens the dialog and then
    // cleared.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::altModifier;
    rig.toolBar().toolsMenuCallback(Bar::PreferencesId);
    juce::ModifierKeys::currentModifiers = {};

    Component& dialog = openWindow("Preferences");
    findChild<juce::ComboBox>(*findChild(dialog, "Logging:"))->setSelectedItemIndex(2, juce::sendNotificationSync);
    pressButton(dialog, "okButton");
    EXPECT_EQ(gLogLevel, LogError);
    EXPECT_EQ(rig.processor->getMeterUpdateMsec(), 33);
}

TEST(FileDialog, OfTheDesktopBlocksTheEditorAndEndsWithIt)
{
    // JUCE looks for the desktop's chooser only once in a process.
    EXPECT_TRUE(PassesAlone("FileDialog.DISABLED_WithZenity"));
}

TEST(FileDialog, DISABLED_WithZenity)
{
    // Succeeds for zenity alone, so that JUCE picks the script below as the desktop's chooser.
    WriteProgram("which", "[ $1 = zenity ]");
    // Acts as a chooser: it notes its process id, waits until in.txt exists and then prints that
    // path as the user's choice.
    WriteProgram("zenity", "echo $$ >~/pid; until [ -e ~/in.txt ]; do /bin/sleep 0.01; done; echo ~/in.txt");
    EditorRig rig;

    rig.choose(Key::Preset, Bar::ImportId);
    EXPECT_TRUE(rig.key(Key::Preset).isCurrentlyBlockedByAnotherModalComponent());
    // Creating the file is what makes the chooser finish, so the check above surely ran while it
    // was open.
    WriteFile(TestHome() / "in.txt", A);
    EXPECT_TRUE(eventually([] { return ReadFile(presetFile()) == A; }));
    EXPECT_TRUE(nothingIsOpen());

    // Without in.txt the next chooser stays open, and without the old pid file the wait below sees
    // the new process.
    std::filesystem::remove(TestHome() / "in.txt");
    std::filesystem::remove(TestHome() / "pid");
    rig.choose(Key::Preset, Bar::ExportId);
    ASSERT_TRUE(eventually([] { return !ReadFile(TestHome() / "pid").empty(); }));
    rig.remove();

    int status = 0;
    // The status must show death by a signal, meaning that the chooser was killed along with the
    // plug-in and did not finish by itself.
    waitpid(std::stoi(ReadFile(TestHome() / "pid")), &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
}

namespace
{
/// A way to a menu or a dialog, with an edit in it that confirming would save.
struct Way
{
    Key menu;
    // 0 stops at the open menu and chooses nothing.
    int id;
    // The title of the window reached in the end, which may be a second one on top of that passed
    // to edit.
    const char* window;
    std::function<void(Component& firstWindow)> edit = [](Component&) {};
};

void selectAndPress(Component& presetManager, const char* button)
{
    findChild<juce::ListBox>(presetManager)->selectRow(0);
    pressButton(presetManager, button);
}

void selectBackup(Component& chooser)
{
    // The name belongs to an existing file: importing it would add Café to the presets, and
    // exporting to it would overwrite it.
    findChild<juce::FileBrowserComponent>(chooser)->setFileName((TestHome() / "backup.txt").string());
}

const Way Ways[] = {
    { Key::Preset, 0, "menu" },
    { Key::Tools, 0, "menu" },
    { Key::Preset, Bar::SaveAsId, "Save As" },
    { Key::Preset, Bar::ImportId, "Select file to open", selectBackup },
    { Key::Preset, Bar::ExportId, "Save file as", selectBackup },
    { Key::Preset, Bar::ExportId, "File already exists",
      [](Component& chooser) {
          selectBackup(chooser);
          // Saving over an existing file raises the question that this way leads to; the messages
          // must run for it to open.
          findChild<juce::Button>(chooser, "Save")->onClick();
          runMessages();
      } },
    { Key::Preset, Bar::UserPresetManagerId, "Preset Manager",
      [](Component& manager) { selectAndPress(manager, "deleteButton"); } },
    { Key::Preset, Bar::UserPresetManagerId, "Rename",
      [](Component& manager) {
          // Leaves a deletion pending in the manager beneath the rename, so that confirming both
          // windows would save two edits.
          selectAndPress(manager, "deleteButton");
          selectAndPress(manager, "renameButton");
          findChild<juce::TextEditor>(openWindow("Rename"))->insertTextAtCaret("Renamed");
      } },
    { Key::Tools, Bar::AboutId, "About" },
    { Key::Tools, Bar::PreferencesId, "Preferences" },
};

Component& follow(const Way& way, const EditorRig& rig)
{
    // Both files are reset for each way, so nothingWasSaved can compare them with fixed contents.
    WriteFile(presetFile(), A + B);
    WriteFile(TestHome() / "backup.txt", Cafe);

    rig.press(way.menu);
    if (way.id != 0)
        chooseFromMenu(way.id);
    // Edits the first window that opened, then looks up the one named in the table, since edit may
    // have opened another.
    way.edit(*Component::getCurrentlyModalComponent());
    return openWindow(way.window);
}

void confirmAllWindows()
{
    // exitModalState ends a window's modal state at once, so the loop moves on to the one beneath.
    // Its callbacks arrive later as messages, which leaves the confirmed results pending.
    while (Component* window = Component::getCurrentlyModalComponent())
        window->exitModalState(DialogConfirmed);
}

bool nothingWasSaved()
{
    return ReadFile(presetFile()) == A + B && ReadFile(TestHome() / "backup.txt") == Cafe &&
           ReadFile(userFile(" Prefs.xml")).empty();
}
} // namespace

TEST(Dialogs, BlockTheEditorButNotTheCaller)
{
    for (const Way& way : Ways)
    {
        SCOPED_TRACE(way.window);
        const EditorRig rig;
        EXPECT_TRUE(follow(way, rig).isAlwaysOnTop());
        // Control is back here while the window is still open, which shows that opening it did not
        // block the caller.
        EXPECT_TRUE(rig.editor->isCurrentlyBlockedByAnotherModalComponent());
        // The menu's key stays lit until the last of its windows is gone.
        EXPECT_TRUE(rig.key(way.menu).getToggleState());

        juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
        runMessages();
        EXPECT_TRUE(nothingIsOpen());
        EXPECT_FALSE(rig.key(way.menu).getToggleState());
    }
}

TEST(Dialogs, EndUnsavedWhenTheHostClosesThePlugInUnderThem)
{
    for (const Way& way : Ways)
        for (const bool justConfirmed : { false, true })
            for (const bool isLastInstance : { false, true })
            {
                SCOPED_TRACE(way.window);
                // A second instance keeps JUCE running after the editor's plug-in is removed;
                // without it the message manager goes as well.
                const auto otherTrack = isLastInstance ? nullptr : std::make_unique<PluginRig>();
                EditorRig rig;
                // A SafePointer turns null when its component is deleted, so it can be tested
                // after the removal.
                const Component::SafePointer<Component> window = &follow(way, rig);
                // No messages run between confirming and removing, so the plug-in disappears with
                // the confirmation still undelivered.
                if (justConfirmed)
                    confirmAllWindows();

                rig.remove();
                if (otherTrack)
                {
                    // Delivers whatever is still queued, which must neither save anything nor
                    // reach the removed editor.
                    runMessages();
                    EXPECT_TRUE(nothingIsOpen());
                }
                else
                    EXPECT_EQ(juce::MessageManager::getInstanceWithoutCreating(), nullptr);

                EXPECT_EQ(window, nullptr);
                EXPECT_TRUE(nothingWasSaved());
            }
}
