// The preset manager's banks and groups.

#include "gui/presets/HvPluginPresetMgr.h"

#include "plugin/FileLocations.h"

HvPluginPresetMgr::HvPluginPresetMgr(HvEditor& owner, const PluginPresetInfo& info)
    : editor(owner), presetInfo(info), userPresetFile(getUserPresetFile(info.plugName))
{
    // The first factory preset supplies the starting values, so there must be at least one.
    const FactoryPreset& defaults = info.factoryPresets[0];
    bankA = newRecord(defaults.name, std::span(defaults.values, info.numPresetValues));
    PresetCopy(*bankA, bankB);
    // Copies both banks, so both must be filled by now.
    resetUndo();

    getProcessor().getPresetChangeMgr().addChangeListener(this);
    getProcessor().setParamEditIFace(this);
}

HvPluginPresetMgr::~HvPluginPresetMgr()
{
    // The processor holds this object's address in two places, and both have to go before the
    // object does.
    getProcessor().getPresetChangeMgr().removeChangeListener(this);
    getProcessor().setParamEditIFace(nullptr);
}

PresetPtr HvPluginPresetMgr::newRecord(std::string_view name, std::span<const float> values) const
{
    PresetPtr record =
        PresetNew(name, presetInfo.plugName, presetInfo.productIdentity->version, presetInfo.numPresetValues);
    PresetSetValues(values, *record);
    return record;
}

// Keeps a copy of the whole active bank for Undo. It has to run before the edit's first setParam,
// or the copy would already hold the change.
void HvPluginPresetMgr::beginEdit()
{
    editing = true;
    PresetCopy(getActiveBank(), activeUndo());
}

// An index outside the preset's values is ignored. `dontForward` stores the value without passing
// it to the editor.
void HvPluginPresetMgr::setParam(int index, float value, bool dontForward)
{
    if (!juce::isPositiveAndBelow(index, presetInfo.numPresetValues))
        return;

    // Groups are marked only for a real change: 0.5 over 0.5 marks none, though the value may
    // still be forwarded below.
    if (std::exchange(getActiveBank().values[index], value) != value)
        for (HvPresetMgr* group : groups)
            group->markDirtyIfCovers(index);

    if (!dontForward)
        forwardToEditor(index, value);
}

void HvPluginPresetMgr::applyBank()
{
    for (int i = 0; i < presetInfo.numPresetValues; ++i)
        forwardToEditor(i, getActiveBank().values[i]);

    refreshGroups();
    editor.presetChanged(true);
}

void HvPluginPresetMgr::Undo()
{
    HV_LOG(Info, PresetLogSource, "Undo");
    // A swap, not a copy, so a second Undo brings the undone values back. After 0.2 became 0.7,
    // the first gives 0.2 and the next 0.7.
    std::swap(getActiveBank(), *activeUndo());
    applyBank();
}

void HvPluginPresetMgr::resetUndo()
{
    PresetCopy(*bankA, undoA);
    PresetCopy(*bankB, undoB);
}

void HvPluginPresetMgr::selectBankA()
{
    if (selectedBank != BankA)
        toggleBank();
}

void HvPluginPresetMgr::selectBankB()
{
    if (selectedBank != BankB)
        toggleBank();
}

void HvPluginPresetMgr::toggleBank()
{
    // Must change first, because applyBank sends out whichever bank is then active.
    selectedBank = selectedBank == BankA ? BankB : BankA;
    applyBank();
}

// Keeps the group's address and does not own it, so the group must exist for as long as the
// manager may call it.
void HvPluginPresetMgr::addGroup(HvPresetMgr& group)
{
    groups.add(&group);
    group.setManager(this);
}

void HvPluginPresetMgr::refreshGroups()
{
    clearSecondaryNames();
    for (HvPresetMgr* group : groups)
        group->refresh();
}

void HvPluginPresetMgr::checkMatchAll()
{
    for (HvPresetMgr* group : groups)
        group->checkMatch();
}

void HvPluginPresetMgr::clearSecondaryNames()
{
    for (HvPresetMgr* group : groups)
        if (!isFirstGroup(group))
            group->clearName();
}
