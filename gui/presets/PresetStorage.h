#pragma once

#include "engine/presets/PresetRecord.h"

#include <juce_core/juce_core.h>

/// The preset classes' name in the log.
constexpr auto PresetLogSource = "HvPresetMgr";

/// What a preset file holds.
struct PresetFileContents
{
    enum class State
    {
        Sound,
        Missing,
        Unreadable,
        Damaged ///< `presets` holds those before the error.
    };

    explicit PresetFileContents(const juce::File& file);

    /// Why presets that the file holds may be missing here. Empty when none are.
    juce::String describeTrouble() const;

    State state = State::Sound;
    juce::Result result = juce::Result::ok(); ///< The reason for any state but Sound.
    PresetList presets;
};

/// Replaces the file as a whole, or not at all.
juce::Result writePresetFile(const juce::File& file, const PresetList& presets);

PresetList copyPresets(const PresetList& presets);

/// Copies of the presets in `now` that `before` did not have, or not as many times.
PresetList presetsAddedSince(const PresetList& before, const PresetList& now);

/// The user's own preset file. Other processes write it too, so this remembers what it last saw there.
class UserPresetFile
{
public:
    explicit UserPresetFile(const juce::File& location) : file(location) {}

    PresetFileContents read();
    bool hasChangedOnDisk() const;

    // As of the last read, or the last write that succeeded.
    const PresetList& getLastSeen() const { return lastSeen; }
    const juce::String& getTrouble() const { return trouble; }

    /// Keeps other processes from saving; hold it from `salvage` to `write`. Null when one of them does not let go.
    std::unique_ptr<juce::InterProcessLock> lock() const;

    /// What must be looked after before the file is replaced.
    struct Salvage
    {
        juce::Result result = juce::Result::ok(); ///< After a failure, the file must not be replaced.
        PresetList unseenPresets;                 ///< Saved by others since the last look.
        juce::File copyOfDamagedFile;             ///< If one had to be made.
    };

    Salvage salvage() const;
    juce::Result write(PresetList presets);

    const juce::File file;

private:
    PresetList lastSeen;
    juce::String trouble;
};
