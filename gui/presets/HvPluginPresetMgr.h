#pragma once

#include "gui/HvEditor.h"
#include "gui/dialogs/Alerts.h"
#include "gui/presets/HvPresetMgr.h"
#include "gui/presets/PresetStorage.h"

/// An editor's preset manager: the compare banks A and B with one undo snapshot each, the preset groups, and the user
/// preset file, which it keeps in step with the other editors of the process. The banks end with the editor.
class HvPluginPresetMgr final : public juce::ChangeListener, public ParamEditIFace
{
public:
    explicit HvPluginPresetMgr(HvEditor& owner, const PluginPresetInfo& info = pluginPresetInfo);
    ~HvPluginPresetMgr() override;

    HvEditor& getEditor() const { return editor; }
    HvProcessor& getProcessor() const { return editor.getHvProcessor(); }

    // Values into the active bank

    void beginEdit() override;
    void setParam(int index, float value, bool dontForward) override;
    void endEdit() override { editing = false; }
    bool isEditing() const override { return editing; }

    void forwardToEditor(int index, float value) { editor.setParameter(index, value); }
    void setBypassState(bool bypassed) { forwardToEditor(presetInfo.bypassParamIndex, bypassed ? 0 : 1); }

    // The banks

    enum Bank : int
    {
        BankA,
        BankB
    };

    Bank getSelectedBank() const { return selectedBank; }
    PresetRecord& getActiveBank() const { return *(selectedBank == BankB ? bankB : bankA); }
    const HookString& getActiveBankName() const { return getActiveBank().name; }

    /// Sends the active bank to the parameters.
    void applyBank();

    /// Exchanges the active bank with its snapshot, so a second Undo restores what the first undid.
    void Undo();

    void resetUndo();
    void copyToOtherBank() { PresetCopy(getActiveBank(), selectedBank == BankB ? bankA : bankB); }
    void selectBankA();
    void selectBankB();
    void toggleBank();

    // The groups. They belong to the editor; the first is the main group.

    void addGroup(HvPresetMgr& group);
    HvPresetMgr* getGroup(int index) const { return groups[index]; }
    int getNumGroups() const { return groups.size(); }
    bool hasSeveralGroups() const { return groups.size() > 1; }
    bool isFirstGroup(const HvPresetMgr* group) const { return group == getGroup(0); }
    void refreshGroups();
    void checkMatchAll();
    void clearSecondaryNames();

    // The main group, which must have been added

    void selectPreset(int index) { mainGroup().selectPreset(index); }
    void nextPreset() { mainGroup().nextPreset(); }
    void previousPreset() { mainGroup().previousPreset(); }
    void saveOverCurrent() { mainGroup().saveOverCurrent(); }
    bool canSaveOverCurrent() const { return mainGroup().canSaveOverCurrent(); }
    bool isModified() const { return mainGroup().isModified(); }
    juce::StringArray getUserPresetNames() const { return mainGroup().getUserPresetNames(); }
    juce::StringArray getFactoryPresetNames() const { return mainGroup().getFactoryPresetNames(); }

    /// Adds the active bank as a user preset, and saves. An empty or a repeated name is allowed.
    void saveAsUserPreset(const juce::String& name);

    // Files

    /// Rewrites the user preset file, and tells the other editors. False when that fails: the user has then been told,
    /// and the user presets are again what the file held.
    bool saveAndNotify();

    /// Replaces the user presets by those of the file.
    void reloadUserPresets();

    /// The same, if another process has changed the file.
    void reloadUserPresetsIfChanged();

    /// Tells the user, once, that the file is damaged or cannot be read. True if it has just done so.
    bool warnOfNewTrouble();

    /// Adds the presets of any file to the groups of their plug names. After a parse error, those before it.
    juce::Result readUserPresets(const juce::File& file) { return takePresets(PresetFileContents(file), file); }

    juce::Result writeUserPresets(const juce::File& file) const { return writePresetFile(file, collectUserPresets()); }

    // The same two as the menu has them: they tell the user of whatever went wrong.
    void importPresets(const juce::File& file);
    void exportPresets(const juce::File& file);

    void changeListenerCallback(juce::ChangeBroadcaster* source) override;

private:
    HvPresetMgr& mainGroup() const { return *groups.getFirst(); }
    PresetPtr& activeUndo() { return selectedBank == BankB ? undoB : undoA; }
    PresetPtr newRecord(std::string_view name, std::span<const float> values) const;

    juce::Result takePresets(PresetFileContents contents, const juce::File& file);
    void distribute(PresetList presets);
    PresetPtr convert(PresetPtr record) const;
    PresetList collectUserPresets() const;
    void clearUserPresets();
    juce::Result saveUserPresetFile();

    /// If `result` is a failure, logs it and shows an alert that names the file and the reason.
    void reportFailure(const juce::String& title, const juce::File& file, const juce::Result& result);

    HvEditor& editor;
    const PluginPresetInfo& presetInfo;
    juce::Array<HvPresetMgr*> groups;
    UserPresetFile userPresetFile;
    bool ownChangePending = false; ///< The next change message is our own.
    juce::String knownTrouble;     ///< With the file, when the user was last told.

    Bank selectedBank = BankA;
    PresetPtr bankA, bankB, undoA, undoB; ///< Never null. Their values are by parameter index.
    bool editing = false;

    Alerts alerts;
};
