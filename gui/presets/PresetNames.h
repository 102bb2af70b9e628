#pragma once

// Between the bytes of a preset's name and the strings of the interface.

#include "engine/presets/PresetFile.h"

#include <juce_core/juce_core.h>

/// A preset file is UTF-8. Text that is not, from a file edited by hand, is taken as Windows-1252.
inline juce::String getPresetName(const PresetRecord& record)
{
    return juce::String::createStringFromData(record.name.data(), static_cast<int>(record.name.size()));
}

/// A typed name as the file will hold it, so that the lists show what was saved.
inline HookString toStorableName(const juce::String& typed)
{
    return PresetStorableName(typed.toRawUTF8());
}
