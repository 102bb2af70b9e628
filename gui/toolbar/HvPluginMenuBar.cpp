// The tool bar's layout and its plain buttons.

#include "gui/toolbar/HvPluginMenuBar.h"

#include "plugin/FileLocations.h"

namespace
{
// The name display can lag behind a change by about this long.
constexpr int TickMs = 100;

// From left to right, which is also the order of the children.
// clang-format off
constexpr MenuBarLayoutEntry Layout[] = {
    { "Halvorn_STANDARDS_TB_BYPASS.png",       4,  7,  52, 20, 4 },
    { "Halvorn_STANDARDS_TB_UNDO.png",        54,  7,  52, 20, 4 },
    { "Halvorn_STANDARDS_TB_COPY.png",       104,  7,  52, 20, 4 },
    { "Halvorn_STANDARDS_TB_CACHE_A.png",    154,  7,  20, 20, 4 },
    { "Halvorn_STANDARDS_TB_CACHE_B.png",    174,  7,  20, 20, 4 },
    { "Halvorn_STANDARDS_TB_PREVIOUS.png",   194,  7,  20, 20, 4 },
    { "",                                    215, 10, 174, 16, 0 },
    { "Halvorn_STANDARDS_TB_NEXT.png",       390,  7,  20, 20, 4 },
    { "Halvorn_STANDARDS_TB_PRESET_2st.png", 410,  7,  52, 20, 4 },
    { "Halvorn_STANDARDS_TB_TOOLS_2st.png",  460,  7,  52, 20, 4 },
};
// clang-format on
} // namespace

HvPluginMenuBar::HvPluginMenuBar(HvPluginPresetMgr& presetManager, HvEditor& owner, const ImageFont& font)
    : manager(presetManager), editor(owner), processor(owner.getHvProcessor()), nameLabel(font)
{
    // The order must be that of Layout: here and in resized() a child is paired with its row by
    // position alone.
    const std::array<juce::Component*, std::size(Layout)> children = {
        &bypassButton,    &undoButton, &copyButton,       &bankAButton,  &bankBButton,
        &leftArrowButton, &nameLabel,  &rightArrowButton, &presetButton, &toolsButton,
    };
    for (std::size_t row = 0; row < children.size(); ++row)
    {
        addAndMakeVisible(children[row]);
        // The cast gives null for the name label, which has no image strip and no click action.
        if (auto* button = dynamic_cast<HvImageButton*>(children[row]))
            setUpButton(*button, Layout[row]);
    }

    nameLabel.truncate = true;
    presetButton.setTriggeredOnMouseDown(true);
    toolsButton.setTriggeredOnMouseDown(true);
    // Shows the selected bank at once, as the timer does not update these two buttons.
    lightActiveBank();
    startTimer(TickMs);
}

void HvPluginMenuBar::setUpButton(HvImageButton& button, const MenuBarLayoutEntry& entry)
{
    // strips owns the image strip and the button gets a plain pointer. Being declared before the
    // buttons, strips is destroyed after them.
    button.setImageStrip(strips.add(std::make_unique<ImageStrip>(getGuiImageFile(entry.imageFile), 1, entry.frames)));
    button.setClickingTogglesState(true);
    button.addListener(this);
}

void HvPluginMenuBar::resized()
{
    // Positions come from the table alone, so a change of the bar's size does not move or scale
    // the children.
    for (int row = 0; const MenuBarLayoutEntry& entry : Layout)
        getChildComponent(row++)->setBounds(entry.x, entry.y, entry.width, entry.height);
}

void HvPluginMenuBar::timerCallback()
{
    // Must come before the name is read, because a match check may rename the bank or add a "*".
    manager.checkMatchAll();

    const std::string name(manager.getActiveBankName());
    if (name != nameLabel.getText())
        HV_LOG(Info, LogSource, "preset name changing from %s to %s", nameLabel.getText().c_str(), name.c_str());
    nameLabel.setText(name);
}

void HvPluginMenuBar::buttonClicked(juce::Button* button)
{
    // Ties a button to its handler and to the name for the log. Buttons are told apart by address,
    // so a new one needs a row here as well as in Layout and in the constructor's array.
    struct Action
    {
        const juce::Button& button;
        const char* name;
        void (HvPluginMenuBar::*run)();
    };

    // clang-format off
    const Action actions[] = {
        { bypassButton,     "doBypassButton",     &HvPluginMenuBar::doBypassButton },
        { undoButton,       "doUndoButton",       &HvPluginMenuBar::doUndoButton },
        { copyButton,       "doCopyButton",       &HvPluginMenuBar::doCopyButton },
        { bankAButton,      "doBankAButton",      &HvPluginMenuBar::doBankAButton },
        { bankBButton,      "doBankBButton",      &HvPluginMenuBar::doBankBButton },
        { leftArrowButton,  "doLeftArrowButton",  &HvPluginMenuBar::doLeftArrowButton },
        { rightArrowButton, "doRightArrowButton", &HvPluginMenuBar::doRightArrowButton },
        { presetButton,     "doPresetButton",     &HvPluginMenuBar::doPresetButton },
        { toolsButton,      "doToolsButton",      &HvPluginMenuBar::doToolsButton },
    };
    // clang-format on

    for (const Action& action : actions)
        if (&action.button == button)
        {
            HV_LOG(Info, LogSource, "%s", action.name);
            // Returns after the first hit; a button without a row does nothing.
            return (this->*action.run)();
        }
}

// The click has already toggled the button when its action runs.

void HvPluginMenuBar::doBypassButton()
{
    // A lit button means bypassed, which setBypassState sends as parameter value 0; unlit sends 1.
    manager.setBypassState(bypassButton.getToggleState());
}

void HvPluginMenuBar::doUndoButton()
{
    manager.Undo();
    // Undo is a momentary button, so the toggle made by the click is taken back. light() sends no
    // notification, and so does not start the action again.
    light(undoButton, false);
}

void HvPluginMenuBar::doCopyButton()
{
    // Overwrites the bank that is not selected; the selection stays where it is.
    manager.copyToOtherBank();
    light(copyButton, false);
}

void HvPluginMenuBar::doBankAButton()
{
    manager.selectBankA();
    // Clicking the bank that is already active has just switched its light off, so both lights are
    // set again from the manager's state.
    lightActiveBank();
}

void HvPluginMenuBar::doBankBButton()
{
    manager.selectBankB();
    lightActiveBank();
}

void HvPluginMenuBar::doLeftArrowButton()
{
    // Wraps around: with 5 presets, index 0 goes to 4.
    manager.previousPreset();
    light(leftArrowButton, false);
}

void HvPluginMenuBar::doRightArrowButton()
{
    // Wraps the other way: with 5 presets, index 4 goes to 0.
    manager.nextPreset();
    light(rightArrowButton, false);
}

void HvPluginMenuBar::lightActiveBank()
{
    // Both lights derive from the one selected bank, so exactly one of them is lit afterwards.
    light(bankAButton, manager.getSelectedBank() == HvPluginPresetMgr::BankA);
    light(bankBButton, manager.getSelectedBank() == HvPluginPresetMgr::BankB);
}
