/*
 * Relates the presets of one parameter range to the active bank in both directions. Loading sends
 * a preset's values through the manager inside one edit and then takes its name; matching compares
 * the bank with the presets and takes the name of an equal one, or marks the present name with
 * "*". The dirty flag decides whether a match check does any work, and namedByCurrent tells saving
 * whether the current index can be relied on.
 */
#include "gui/presets/HvPresetMgr.h"

#include "gui/dialogs/PresetMgrWindow.h"
#include "gui/presets/HvPluginPresetMgr.h"
#include "gui/presets/PresetNames.h"

namespace
{
constexpr double MatchTolerance = 0.001; // Normalised: one step of a knob.
constexpr std::size_t LongestDisplayName = 255;

juce::StringArray namesOf(const PresetList& presets)
{
    juce::StringArray names;
    for (const PresetPtr& preset : presets)
        names.add(getPresetName(*preset));
    return names;
}
} // namespace

HvPresetMgr::HvPresetMgr(const char* plug, int version, std::span<const FactoryPreset> factoryPresets, int first,
                         int count)
    : plugName(plug), firstParam(first), paramCount(count)
{
    for (const FactoryPreset& preset : factoryPresets)
    {
        // The span takes its length from paramCount, so a factory preset must supply at least that
        // many values.
        factoryList.push_back(PresetNew(preset.name, plugName, version, paramCount));
        PresetSetValues(std::span(preset.values, paramCount), *factoryList.back());
    }
}

HvPresetMgr::~HvPresetMgr()
{
    HV_LOG(Info, PresetLogSource, "~HvPresetMgr");
}

bool HvPresetMgr::isFirstGroup() const
{
    return manager && manager->isFirstGroup(this);
}

PresetRecord* HvPresetMgr::getPreset(int index) const
{
    if (getNumPresets() == 0)
        return nullptr;

    // With 3 factory and 2 user presets, index 4 is user entry 1, and 9 is clamped to that too. An
    // empty group had to be ruled out first, because clampIndex gives 0 for it.
    index = clampIndex(index);
    return (index < getNumFactoryPresets() ? factoryList[index] : getUserList()[index - getNumFactoryPresets()]).get();
}

std::span<const float> HvPresetMgr::getPresetValues(int index) const
{
    const PresetRecord* preset = getPreset(index);
    return preset ? preset->values : std::span<const float>();
}

juce::StringArray HvPresetMgr::getFactoryPresetNames() const
{
    return namesOf(factoryList);
}

juce::StringArray HvPresetMgr::getUserPresetNames() const
{
    return namesOf(getUserList());
}

void HvPresetMgr::addUserPreset(PresetPtr record, bool select)
{
    getUserList().push_back(std::move(record));
    if (select)
        takeNameOf(getNumPresets() - 1);
}

PresetList HvPresetMgr::copyUserPresets() const
{
    return copyPresets(getUserList());
}

void HvPresetMgr::setUserPresets(PresetList records)
{
    getUserList() = std::move(records);
    current = clampIndex(current);
    namedByCurrent = false;
}

void HvPresetMgr::writeUserPresets(PresetList& outgoing) const
{
    // getUserList() follows the link, so a linked group would put the same presets into the file a
    // second time.
    if (!isLinked())
        std::ranges::move(copyUserPresets(), std::back_inserter(outgoing));
}

void HvPresetMgr::runUserPresetManager(ModalSlot& slot)
{
    if (!manager)
        return;

    auto window = std::make_unique<PresetMgrWindow>();
    window->content.setPresets(copyUserPresets());
    // Kept to tell a deleted preset from a new one. If the window showed P and Q, the user deleted
    // Q and a reload brought R, only R is added back.
    const auto shown = std::make_shared<const PresetList>(copyUserPresets());

    slot.showDialog(std::move(window), [this, shown](PresetMgrWindow& confirmed) {
        // A reload may have brought presets that the window never showed.
        PresetList& edited = confirmed.content.getPresets();
        std::ranges::move(presetsAddedSince(*shown, getUserList()), std::back_inserter(edited));

        setUserPresets(std::move(edited));
        // A failed save puts back the presets of the file, so refresh() comes after it and matches
        // against whichever list is left.
        manager->saveAndNotify();
        refresh();
    });
}

void HvPresetMgr::selectPreset(int index)
{
    current = clampIndex(index);
    PutCurPreset();
}

void HvPresetMgr::PutCurPreset()
{
    const PresetRecord* preset = getPreset(current);
    if (!preset)
        return;

    HV_LOG(Info, PresetLogSource, "PutCurPreset %d (%s)", current, preset->name.c_str());
    if (manager)
    {
        manager->beginEdit();
        for (int i = 0; i < paramCount; ++i)
            manager->setParam(firstParam + i, getUsableValue(*preset, i), false);
        manager->endEdit();
    }

    // With a manager, the bank now holds this preset's values, so its name is taken without a
    // search, and the next checkMatch is spared one.
    takeNameOf(current);
    dirty = false;

    if (isFirstGroup() && manager->hasSeveralGroups())
        manager->refreshGroups();
    if (manager)
        manager->getEditor().presetChanged(isFirstGroup());
}

/// A preset from a file may hold too few values, or values out of range.
float HvPresetMgr::getUsableValue(const PresetRecord& record, int i) const
{
    // Needs a manager, which both callers have checked. In a range of 0 to 10 a stored 12 becomes
    // 10; a record of 3 values gives the default for i = 3.
    const FxUIParam* slot = manager->getProcessor().getFxUIParam(firstParam + i);
    if (!slot)
        return 0;
    return i < record.numparam() ? std::clamp<float>(record.values[i], slot->min, slot->max)
                                 : slot->defaultValue.load();
}

std::optional<int> HvPresetMgr::findNamedUserPreset() const
{
    if (!manager || getName().empty())
        return std::nullopt;

    // After Undo, a bank switch, a reorder or a reload, the current index no longer says where the name came from.
    const std::optional<int> index = namedByCurrent ? current : findOnlyPresetOfName(getName());
    // An empty optional compares less than any int, so a name that was not found is rejected here
    // together with the factory presets.
    return index >= getNumFactoryPresets() ? index : std::nullopt;
}

/// The name may have gained a "*".
std::optional<int> HvPresetMgr::findOnlyPresetOfName(std::string_view name) const
{
    // Names may repeat, and a factory preset counts as well. "Lead*" finds a single "Lead", but
    // two of them give no result, so that saving does not overwrite the wrong one.
    std::vector<int> found;
    for (int i = 0; i < getNumPresets(); ++i)
        if (const HookString& own = getPreset(i)->name; name == own || name == own + '*')
            found.push_back(i);
    return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
}

void HvPresetMgr::saveOverCurrent()
{
    const std::optional<int> index = findNamedUserPreset();
    if (!index)
        return;

    PresetRecord& preset = *getPreset(*index);
    // Grows a record that was too short, but keeps surplus values. The bank counts from parameter
    // 0 and the preset from firstParam: with 10 and 5, bank values 10 to 14 become preset values 0
    // to 4.
    preset.values.resize(std::max(preset.numparam(), paramCount));
    PresetSetValues(std::span(manager->getActiveBank().values).subspan(firstParam, paramCount), preset);

    // After a failure the lists have been replaced, so neither `preset` nor the index may be used.
    if (!manager->saveAndNotify())
        return;

    takeNameOf(*index);
    dirty = false;
}

std::string_view HvPresetMgr::getName() const
{
    // The view points into the bank's name or displayName, and must not be kept across a setName.
    return isFirstGroup() ? manager->getActiveBankName() : displayName;
}

void HvPresetMgr::setName(std::string_view name)
{
    displayName = StrDup(name);
    if (isFirstGroup())
        PresetSetName(manager->getActiveBank(), displayName);
}

void HvPresetMgr::takeNameOf(int index)
{
    current = index;
    setName(getPreset(index)->name);
    modified = false;
    namedByCurrent = true;
}

void HvPresetMgr::markModified()
{
    // current and namedByCurrent stay as they are, so an edited preset can still be saved over
    // when another has the same name.
    modified = true;
    if (const std::string_view name = getName(); !name.empty() && !name.ends_with('*'))
        setName((StrDup(name) + '*').substr(0, LongestDisplayName));
}

void HvPresetMgr::checkMatch()
{
    if (!std::exchange(dirty, false))
        return;

    if (const std::optional<int> match = findMatch())
        takeNameOf(*match);
    else
        markModified();
}

void HvPresetMgr::refresh()
{
    current = clampIndex(current);
    namedByCurrent = false;
    dirty = true;
    checkMatch();
}

std::optional<int> HvPresetMgr::findMatch() const
{
    // If presets 1 and 4 are equal and 4 is current, the name stays with 4 instead of jumping to
    // 1.
    const std::optional<int> fromCurrent = findMatchingPreset(current);
    return fromCurrent ? fromCurrent : findMatchingPreset(0);
}

std::optional<int> HvPresetMgr::findMatchingPreset(int start) const
{
    for (int i = start; i < getNumPresets(); ++i)
        if (presetMatchesBank(*getPreset(i)))
            return i;
    return std::nullopt;
}

bool HvPresetMgr::presetMatchesBank(const PresetRecord& record) const
{
    if (!manager)
        return false;

    for (int i = 0; i < paramCount; ++i)
    {
        const HvParameter* parameter = manager->getProcessor().getParam(firstParam + i);
        if (!parameter)
            return false;

        // Uses the same corrected value that loading sends, so a preset with an out-of-range value
        // can still match once loaded. On a linear 0 to 100 scale, 50 and 50.05 match, while 50
        // and 50.2 do not.
        const float inPreset = parameter->valueToNormalised(getUsableValue(record, i));
        const float inBank = parameter->valueToNormalised(manager->getActiveBank().values[firstParam + i]);
        if (std::abs(inPreset - inBank) > MatchTolerance)
            return false;
    }
    return true;
}
