#include "gui/dialogs/AboutDialog.h"
#include "gui/dialogs/PresetNameDialogs.h"
#include "tests/helpers/EditorRig.h"

using juce::Component;
using juce::KeyPress;
using Bar = HvPluginMenuBar;

namespace
{
const std::string A = presetWithDrive("A", "1"), B = presetWithDrive("B", "2"), Cafe = presetWithDrive("Café", "3");

void pressButton(Component& window, const char* name)
{
    click(*findChild<juce::Button>(window, name));
}

/// Selects a row, unless that is negative, presses the buttons in turn, and returns the file.
std::string manage(int row, std::vector<const char*> buttons)
{
    WriteFile(presetFile(), A + B + Cafe);
    const EditorRig rig;
    whenOpen("Preset Manager", [=](Component& window) {
        findChild<juce::ListBox>(window)->selectRow(row);
        for (const char* button : buttons)
            pressButton(window, button);
    });
    rig.choose(Key::Preset, Bar::UserPresetManagerId);
    return ReadFile(presetFile());
}
} // namespace

TEST(PresetManagerWindow, ReordersAndDeletesOnlyOnOk)
{
    EXPECT_EQ(manage(0, { "upButton", "downButton", "downButton", "downButton", "okButton" }), B + Cafe + A);
    EXPECT_EQ(manage(2, { "upButton", "okButton" }), A + Cafe + B);
    EXPECT_EQ(manage(0, { "deleteButton", "deleteButton", "okButton" }), Cafe);
    EXPECT_EQ(manage(2, { "deleteButton", "deleteButton", "okButton" }), A);
    EXPECT_EQ(manage(1, { "deleteButton", "deleteButton", "deleteButton", "deleteButton", "okButton" }), "");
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
    for (const auto& [typed, button, name] :
         { Case{ "", "OK", "Café" }, Case{ "Thé \"2\"", "OK", "Thé '2'" }, Case{ "No", "cancelButton", "Café" },
           Case{ std::string(126, 'x') + "é", "OK", std::string(126, 'x') } })
    {
        const juce::ScopedJuceInitialiser_GUI framework;
        whenOpen("Rename", [typed = typed, button = button](Component& dialog) {
            if (!typed.empty())
                findChild<juce::TextEditor>(dialog)->insertTextAtCaret(typed);
            pressButton(dialog, button);
        });
        EXPECT_EQ(manage(2, { "renameButton", "okButton" }), A + B + presetWithDrive(name, "3"));
    }
}

TEST(Dialogs, ReturnConfirmsAndEscapeCancelsExceptInAbout)
{
    const PluginRig rig;
    const auto resultOf = [](ModalDialog&& dialog, std::function<void(Component&)> action) {
        whenOpen(dialog.getName(), action);
        return dialog.run();
    };
    const KeyPress returnKey(KeyPress::returnKey), escapeKey(KeyPress::escapeKey);

    EXPECT_TRUE(resultOf(SaveAsDialog(), [&](Component& w) { findChild<juce::TextEditor>(w)->keyPressed(returnKey); }));
    EXPECT_FALSE(resultOf(SaveAsDialog(), [&](Component& w) { w.keyPressed(escapeKey); }));
    EXPECT_FALSE(resultOf(AboutDialog(*rig.processor), [](Component& w) { click(*findChild<AboutComponent>(w)); }));
    EXPECT_TRUE(resultOf(AboutDialog(*rig.processor), [&](Component& w) {
        w.getPeer()->handleKeyPress(escapeKey);
        runMessages();
        EXPECT_TRUE(w.isCurrentlyModal());
        w.keyPressed(returnKey);
    }));
}

TEST(PreferencesDialog, AppliesItsValuesOnlyOnOk)
{
    for (auto [button, confirmed] : { std::pair{ "cancelButton", false }, { "okButton", true } })
    {
        const EditorRig rig;
        whenOpen("Preferences", [button = button](Component& dialog) {
            EXPECT_EQ(findChild<DialogContent>(dialog)->getLocalBounds(), juce::Rectangle(400, 148));
            for (const char* row : { "Interface scale:", "Knob drag mode:" })
                findChild<juce::ComboBox>(*findChild(dialog, row))->setSelectedItemIndex(1, juce::sendNotificationSync);
            click(*findChild<juce::ToggleButton>(dialog));
            pressButton(dialog, button);
        });
        rig.choose(Key::Tools, Bar::PreferencesId);

        EXPECT_EQ(juce::Desktop::getInstance().getGlobalScaleFactor(), confirmed ? 1.25f : 1);
        EXPECT_EQ(rig.child<juce::Slider>("mid").getSliderStyle() == juce::Slider::RotaryHorizontalDrag, confirmed);
        EXPECT_EQ(rig.processor->getShowValuePopups(), !confirmed);
        EXPECT_FALSE(rig.key(Key::Tools).getToggleState());
    }
}

TEST(PreferencesDialog, OffersLoggingWithAltAndKeepsValuesThatItDoesNotList)
{
    writePreferences({ { "MeterUpdateMsec", "33" } });
    const EditorRig rig;
    whenOpen("Preferences", [](Component& dialog) {
        findChild<juce::ComboBox>(*findChild(dialog, "Logging:"))->setSelectedItemIndex(2, juce::sendNotificationSync);
        pressButton(dialog, "okButton");
    });
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::altModifier;
    rig.toolBar().toolsMenuCallback(Bar::PreferencesId);
    juce::ModifierKeys::currentModifiers = {};

    EXPECT_EQ(gLogLevel, LogError);
    EXPECT_EQ(rig.processor->getMeterUpdateMsec(), 33);
}

TEST(Dialogs, EndWhenTheHostClosesThePlugInUnderThem)
{
    struct Case
    {
        Key menu;
        int id;
        const char* window;
    };
    for (auto [menu, id, window] : {
             Case{ Key::Preset, 0, "menu" },
             Case{ Key::Tools, 0, "menu" },
             Case{ Key::Preset, Bar::SaveAsId, "Save As" },
             Case{ Key::Preset, Bar::ImportId, "Select file to open" },
             Case{ Key::Preset, Bar::UserPresetManagerId, "Preset Manager" },
             Case{ Key::Preset, Bar::UserPresetManagerId, "Rename" },
             Case{ Key::Tools, Bar::AboutId, "About" },
             Case{ Key::Tools, Bar::PreferencesId, "Preferences" },
         })
        for (const bool justConfirmed : { false, true })
        {
            WriteFile(presetFile(), A);
            EditorRig rig;
            if (id != 0)
                chooseFromNextMenu(id);
            if (window == std::string_view("Rename"))
                whenOpen("Preset Manager", [](Component& manager) {
                    findChild<juce::ListBox>(manager)->selectRow(0);
                    pressButton(manager, "renameButton");
                });
            whenOpen(window, [&](Component& open) {
                if (justConfirmed)
                    open.exitModalState(1);
                rig.close();
                rig.processor.reset();
            });

            rig.press(menu);
            runMessages(1);
            EXPECT_EQ(rig.editor, nullptr) << window;
            EXPECT_EQ(juce::Desktop::getInstance().getNumComponents(), 0) << window;
            EXPECT_EQ(ReadFile(presetFile()), A) << window;
        }
}
