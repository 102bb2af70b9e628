#pragma once

// Between the bytes of a preset's name and the strings of the interface.

#include "engine/presets/PresetFile.h"

#include <juce_core/juce_core.h>

/// A preset file is UTF-8. Text that is not, from a file edited by hand, is taken as Windows-1252.
inline juce::String fromFileText(std::string_view bytes)
{
    return juce::String::createStringFromData(bytes.data(), static_cast<int>(bytes.size()));
}

inline juce::String getPresetName(const PresetRecord& record)
{
    return fromFileText(record.name);
}

/// A typed name as the file will hold it, so that the lists show what was saved.
inline HookString toStorableName(const juce::String& typed)
{
    return PresetStorableName(typed.toRawUTF8());
}
