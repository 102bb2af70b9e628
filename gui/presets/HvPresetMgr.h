#pragma once

#include "plugin/PluginPresetInfo.h"

#include <juce_core/juce_core.h>

#include <optional>

class HvPluginPresetMgr;
class ModalSlot;

/// A preset group: the factory and user presets for one range of parameters, and which of them the active bank matches.
/// An index counts the factory presets first, then the user presets.
class HvPresetMgr
{
public:
    /// `plug` must outlive the group.
    HvPresetMgr(const char* plug, int version, std::span<const FactoryPreset> factoryPresets, int first, int count);
    ~HvPresetMgr();

    const char* getPlugName() const { return plugName; }
    void setManager(HvPluginPresetMgr* owner) { manager = owner; }
    bool isFirstGroup() const;

    /// From now on the group uses the user presets of `other`, which must outlive that use.
    void linkTo(HvPresetMgr& other) { linkedGroup = &other; }
    bool isLinked() const { return linkedGroup != nullptr; }

    // The presets

    int getNumFactoryPresets() const { return static_cast<int>(factoryList.size()); }
    int getNumUserPresets() const { return static_cast<int>(getUserList().size()); }
    int getNumPresets() const { return getNumFactoryPresets() + getNumUserPresets(); }
    int clampIndex(int index) const { return std::max(0, std::min(index, getNumPresets() - 1)); }

    /// Clamps the index. Null only when the group has no presets at all.
    PresetRecord* getPreset(int index) const;
    std::span<const float> getPresetValues(int index) const;

    PresetList& getUserList() { return linkedGroup ? linkedGroup->getUserList() : userList; }
    const PresetList& getUserList() const { return linkedGroup ? linkedGroup->getUserList() : userList; }
    juce::StringArray getFactoryPresetNames() const;
    juce::StringArray getUserPresetNames() const;

    void addUserPreset(PresetPtr record, bool select);
    PresetList copyUserPresets() const;
    void setUserPresets(PresetList records);
    void clearUserPresets() { getUserList().clear(); }
    void clearFactoryPresets() { factoryList.clear(); }

    /// Appends copies of the user presets to what is to be written, unless they are another group's.
    void writeUserPresets(PresetList& outgoing) const;

    /// Opens the User Preset Manager in a slot of the editor's, and saves its result.
    void runUserPresetManager(ModalSlot& slot);

    // Loading and saving

    int getCurrentIndex() const { return current; }
    void selectPreset(int index);
    void nextPreset() { selectPreset(current + 1 < getNumPresets() ? current + 1 : 0); }
    void previousPreset() { selectPreset(current > 0 ? current - 1 : getNumPresets() - 1); }

    /// Sends the current preset to the parameters, as one undo step.
    void PutCurPreset();

    /// Whether the group's name is that of one user preset.
    bool canSaveOverCurrent() const { return findNamedUserPreset().has_value(); }

    /// Stores the active bank in that preset, and saves the file.
    void saveOverCurrent();

    // The name, and the match

    /// A preset's name, with "*" behind it while the bank matches none. The first group's is also the bank's.
    std::string_view getName() const;
    void setName(std::string_view name);
    void clearName() { setName(""); }
    bool isModified() const { return modified; }

    /// Makes a preset that equals the bank the current one.
    void takeNameOf(int index);

    void markDirtyIfCovers(int index) { dirty |= index >= firstParam && index < firstParam + paramCount; }

    /// If the bank has changed, looks for a preset that equals it and updates name and current index.
    void checkMatch();

    /// The same after the lists, or the bank as a whole, have been replaced.
    void refresh();

    /// From the current preset on, and then from the start.
    std::optional<int> findMatch() const;
    std::optional<int> findMatchingPreset(int start) const;
    bool presetMatchesBank(const PresetRecord& record) const;

private:
    float getUsableValue(const PresetRecord& record, int i) const;
    std::optional<int> findNamedUserPreset() const;
    std::optional<int> findOnlyPresetOfName(std::string_view name) const;
    void markModified();

    const char* const plugName;
    const int firstParam, paramCount;
    int current = 0;
    PresetList factoryList, userList;
    HvPresetMgr* linkedGroup = nullptr;
    HvPluginPresetMgr* manager = nullptr;
    HookString displayName;
    bool dirty = false;          ///< The bank has changed since the last match check.
    bool modified = false;       ///< At the last match check the bank matched no preset.
    bool namedByCurrent = false; ///< The name is known to come from the preset at `current`.
};
