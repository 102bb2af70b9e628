#pragma once

#include "gui/dialogs/ModalSlot.h"
#include "gui/presets/HvPluginPresetMgr.h"
#include "gui/widgets/HvImageButton.h"
#include "gui/widgets/HvStaticText.h"

struct MenuBarLayoutEntry
{
    const char* imageFile; ///< Empty for the name label.
    int x, y, width, height;
    int frames;
};

/// The tool bar: bypass, undo, the compare banks, the preset display and two menus. It keeps no state of its own, but
/// drives the preset manager, which must have a group by the first click or tick.
class HvPluginMenuBar final : public juce::Component, public juce::Button::Listener, public juce::Timer
{
public:
    HvPluginMenuBar(HvPluginPresetMgr& presetManager, HvEditor& owner, const ImageFont& font);

    void setBypassButtonState(bool on) { light(bypassButton, on); }
    void setNameLabelHorizontalCentre() { nameLabel.setHorizontalAlignment(HvStaticText::AlignCentre); }
    void setNameLabelVerticalCentre() { nameLabel.setVerticalAlignment(HvStaticText::AlignCentre); }

    void resized() override;
    void buttonClicked(juce::Button* button) override;

    /// Runs the preset match, and shows the active bank's name.
    void timerCallback() override;

    /// A preset's id is its index + 1, until that would reach these; the ids then go on behind them.
    enum PresetMenuId
    {
        SaveAsId = 1000,
        SaveId,
        ImportId,
        ExportId,
        UserPresetManagerId,
        FirstOverflowPresetId = 2000
    };

    enum ToolsMenuId
    {
        AboutId = 1,
        ManualId = 4,
        PreferencesId = 5
    };

    juce::PopupMenu buildPresetMenu() const;
    void presetMenuCallback(int id);
    void toolsMenuCallback(int id);

private:
    static constexpr auto LogSource = "HvPluginMenuBar";

    static void light(juce::Button& button, bool on) { button.setToggleState(on, juce::dontSendNotification); }
    void setUpButton(HvImageButton& button, const MenuBarLayoutEntry& entry);
    void lightActiveBank();

    void doBypassButton();
    void doUndoButton();
    void doCopyButton();
    void doBankAButton();
    void doBankBButton();
    void doLeftArrowButton();
    void doRightArrowButton();
    void doPresetButton();
    void doToolsButton();

    void runSaveAsDialog(std::function<void(const juce::String& name)> onConfirmed);
    void doSaveAs();
    void doSave() { manager.saveOverCurrent(); }
    void doImport();
    void doExport();
    void doAbout();
    void doOpenManual();
    void doPrefs();

    HvPluginPresetMgr& manager;
    HvEditor& editor;
    HvProcessor& processor;
    juce::OwnedArray<ImageStrip> strips;

    HvStaticText nameLabel;
    HvImageButton bypassButton, undoButton, copyButton, bankAButton, bankBButton, leftArrowButton, rightArrowButton;
    HvPresetMenuButton presetButton;
    HvImageButton toolsButton;

    // Each holds a menu, and then the dialog that was chosen from it. The menu's button is lit until they have closed.
    ModalSlot presetSlot{ [this] { light(presetButton, false); } };
    ModalSlot toolsSlot{ [this] { light(toolsButton, false); } };
};
