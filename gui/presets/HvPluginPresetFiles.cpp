// The preset manager's dealings with files.

#include "gui/presets/HvPluginPresetMgr.h"
#include "gui/presets/PresetNames.h"

// Adds the active bank's values to the main group as a new preset and saves the file. The preset's
// name is taken over only if the save succeeded, since a failed one has taken the preset out
// again.
void HvPluginPresetMgr::saveAsUserPreset(const juce::String& name)
{
    // Read before the new record, or any that the save brings in from the file, can raise the
    // count. With 10 presets the new one is number 10, counting from 0.
    const int index = mainGroup().getNumPresets();
    mainGroup().addUserPreset(newRecord(toStorableName(name), getActiveBank().values), false);
    if (saveAndNotify())
        mainGroup().takeNameOf(index);
}

// Saves the groups' presets and tells the listeners, whether or not it worked. After a failure the
// groups go back to what was last seen in the file, so that they do not offer presets that were
// not stored.
bool HvPluginPresetMgr::saveAndNotify()
{
    const juce::Result result = saveUserPresetFile();
    reportFailure("The presets could not be saved", userPresetFile.file, result);
    if (result.failed())
    {
        clearUserPresets();
        // Works on copies, because distribute moves the records into the groups and the file
        // object still needs its own.
        distribute(copyPresets(userPresetFile.getLastSeen()));
    }

    // This manager listens to the same broadcaster. The flag makes changeListenerCallback pass
    // over the message once instead of reloading what was just saved, so it must be set before the
    // message is sent.
    ownChangePending = true;
    getProcessor().getPresetChangeMgr().sendChangeMessage();
    return result.wasOk();
}

juce::Result HvPluginPresetMgr::saveUserPresetFile()
{
    // Kept in a local so that one lock spans both the reading and the writing. Otherwise another
    // program could save in between, and its presets would be lost.
    const auto lock = userPresetFile.lock();
    if (!lock)
        return juce::Result::fail("Another program is saving to this file");

    UserPresetFile::Salvage salvage = userPresetFile.salvage();
    if (salvage.result.failed())
        return salvage.result;

    if (salvage.copyOfDamagedFile != juce::File())
        alerts.show("The preset file was damaged", "Not all of its presets could be read. It has been kept as\n\n" +
                                                       salvage.copyOfDamagedFile.getFullPathName());

    // What is written comes from the groups alone, so presets found in the file that were not
    // known here have to join them first.
    distribute(std::move(salvage.unseenPresets));
    return userPresetFile.write(collectUserPresets());
}

void HvPluginPresetMgr::changeListenerCallback(juce::ChangeBroadcaster*)
{
    HV_LOG(Debug, PresetLogSource, "changeListenerCallback");
    if (!std::exchange(ownChangePending, false))
        reloadUserPresets();
}

void HvPluginPresetMgr::clearUserPresets()
{
    for (HvPresetMgr* group : groups)
        group->clearUserPresets();
}

void HvPluginPresetMgr::reloadUserPresets()
{
    // Reading adds to the groups and does not replace, so without this a reload would list the
    // presets twice.
    clearUserPresets();
    takePresets(userPresetFile.read(), userPresetFile.file);
}

void HvPluginPresetMgr::reloadUserPresetsIfChanged()
{
    if (userPresetFile.hasChangedOnDisk())
        reloadUserPresets();
}

// Reports the file's trouble once, and tells whether it did.
bool HvPluginPresetMgr::warnOfNewTrouble()
{
    const juce::String& trouble = userPresetFile.getTrouble();
    // The exchange runs in any case, so an empty trouble is remembered too. Trouble "x" is
    // reported when it first appears and not while it stays; if it clears and then returns, it is
    // news again.
    const bool isNews = std::exchange(knownTrouble, trouble) != trouble && trouble.isNotEmpty();
    if (isNews)
        reportFailure("Not all of your presets can be listed", userPresetFile.file, juce::Result::fail(trouble));
    return isNews;
}

// Success is judged by the number of presets gained, because a file can fail in part, or read well
// and hold nothing for this plug-in. Going from 12 to 15 with a failed result gives the first
// message, and with a good result none. Staying at 12 gives the second.
void HvPluginPresetMgr::importPresets(const juce::File& file)
{
    const std::size_t countBefore = collectUserPresets().size();
    const juce::Result result = readUserPresets(file);
    const juce::Result noneOfOurs = juce::Result::fail(juce::String("The file holds none for ") + presetInfo.plugName);

    if (collectUserPresets().size() > countBefore)
        reportFailure("Not all presets could be imported", file, result);
    else
        reportFailure("No presets were imported", file, result.failed() ? result : noneOfOurs);

    // A failed save has refilled the groups, and its own message will not bring a reload, so they
    // are refreshed here.
    if (!saveAndNotify())
        refreshGroups();
}

void HvPluginPresetMgr::exportPresets(const juce::File& file)
{
    reloadUserPresetsIfChanged();
    const juce::String& trouble = userPresetFile.getTrouble();

    // With trouble, the groups may lack some presets. An existing file is then left alone, while a
    // new one gets what there is, and the user is told below that it is not all.
    const juce::Result result =
        trouble.isNotEmpty() && file.exists()
            ? juce::Result::fail("This file may hold presets that would be lost, so it was not replaced.\n\n" + trouble)
            : writeUserPresets(file);

    reportFailure("The presets could not be exported", file, result);
    if (result.wasOk() && trouble.isNotEmpty())
        reportFailure("Not all presets could be exported", file, juce::Result::fail(trouble));
}

// Hands out the presets that could be read, even from a damaged file, and redraws the groups.
// Damage is logged here, but telling the user is left to the caller, who gets the result.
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
        // Conversion comes before the search, since it may give the record another plug name and
        // so another group.
        preset = convert(std::move(preset));
        const auto group = std::ranges::find(groups, std::string_view(preset->plug), &HvPresetMgr::getPlugName);
        if (group != groups.end())
            (*group)->addUserPreset(std::move(preset), false);
    }
}

// Applies the first converter listed for the record's plug name. With no such converter, or one
// that returns null, the record comes back as it was.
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

// Can be called with any result: a good one does nothing. A failure is logged and shown without
// waiting for the user.
void HvPluginPresetMgr::reportFailure(const juce::String& title, const juce::File& file, const juce::Result& result)
{
    if (result.wasOk())
        return;

    HV_LOG(Error, PresetLogSource, "%s: %s: %s", title.toRawUTF8(), file.getFullPathName().toRawUTF8(),
           result.getErrorMessage().toRawUTF8());
    alerts.show(title, file.getFullPathName() + "\n\n" + result.getErrorMessage());
}
