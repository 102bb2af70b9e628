// The preset manager's dealings with files.

#include "gui/presets/HvPluginPresetMgr.h"
#include "gui/presets/PresetNames.h"

void HvPluginPresetMgr::saveAsUserPreset(const juce::String& name)
{
    mainGroup().addUserPreset(newRecord(toStorableName(name), getActiveBank().values), true);
    saveAndNotify();
}

void HvPluginPresetMgr::saveAndNotify()
{
    reportFailure("The presets could not be saved", userPresetFile.file, saveUserPresetFile());
    ownChangePending = true;
    getProcessor().getPresetChangeMgr().sendChangeMessage();
}

juce::Result HvPluginPresetMgr::saveUserPresetFile()
{
    UserPresetFile::Salvage salvage = userPresetFile.salvage();
    if (salvage.result.failed())
        return salvage.result;

    if (salvage.copyOfDamagedFile != juce::File())
        alerts.show("The preset file was damaged", "Not all of its presets could be read. It has been kept as\n\n" +
                                                       salvage.copyOfDamagedFile.getFullPathName());

    distribute(std::move(salvage.unseenPresets));
    return userPresetFile.write(collectUserPresets());
}

void HvPluginPresetMgr::changeListenerCallback(juce::ChangeBroadcaster*)
{
    HV_LOG(Debug, PresetLogSource, "changeListenerCallback");
    if (!std::exchange(ownChangePending, false))
        reloadUserPresets();
}

void HvPluginPresetMgr::reloadUserPresets()
{
    for (HvPresetMgr* group : groups)
        group->clearUserPresets();
    takePresets(userPresetFile.read(), userPresetFile.file);
}

void HvPluginPresetMgr::reloadUserPresetsIfChanged()
{
    if (userPresetFile.hasChangedOnDisk())
        reloadUserPresets();
}

juce::Result HvPluginPresetMgr::takePresets(PresetFileContents contents, const juce::File& file)
{
    if (contents.state == PresetFileContents::State::Damaged)
        HV_LOG(Error, PresetLogSource, "error reading preset file %s:\n%s", file.getFullPathName().toRawUTF8(),
               contents.result.getErrorMessage().toRawUTF8());

    distribute(std::move(contents.presets));
    refreshGroups();
    return contents.result;
}

/// A preset of a plug name that no group has is dropped.
void HvPluginPresetMgr::distribute(PresetList presets)
{
    for (PresetPtr& preset : presets)
    {
        preset = convert(std::move(preset));
        const auto group = std::ranges::find(groups, std::string_view(preset->plug), &HvPresetMgr::getPlugName);
        if (group != groups.end())
            (*group)->addUserPreset(std::move(preset), false);
    }
}

PresetPtr HvPluginPresetMgr::convert(PresetPtr record) const
{
    const std::span converters(presetInfo.presetConverters, presetInfo.numPresetConverters);
    const auto converter = std::ranges::find(converters, std::string_view(record->plug), &PresetConverter::plugName);

    PresetPtr converted = converter != converters.end() ? converter->convert(*record) : nullptr;
    return std::move(converted ? converted : record);
}

PresetList HvPluginPresetMgr::collectUserPresets() const
{
    PresetList presets;
    for (const HvPresetMgr* group : groups)
        group->writeUserPresets(presets);
    return presets;
}

void HvPluginPresetMgr::reportFailure(const juce::String& title, const juce::File& file, const juce::Result& result)
{
    if (result.wasOk())
        return;

    HV_LOG(Error, PresetLogSource, "%s: %s: %s", title.toRawUTF8(), file.getFullPathName().toRawUTF8(),
           result.getErrorMessage().toRawUTF8());
    alerts.show(title, file.getFullPathName() + "\n\n" + result.getErrorMessage());
}
