#pragma once

#include "engine/presets/PresetFile.h"
#include "engine/support/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <string>

/// The outcome of reading a text as a preset file.
struct ParsedPresets
{
    explicit ParsedPresets(std::string text)
    {
        const FilePtr file(fmemopen(text.data(), text.size(), "r"));
        PresetMessage message{};
        if (!PresetFileRead(file.get(), list, message))
            error = message.data();
    }

    PresetList list;
    std::string error;
};

/// The text of a preset file with these records.
inline std::string PresetText(const PresetList& list)
{
    char* bytes = nullptr;
    std::size_t size = 0;
    FilePtr file(open_memstream(&bytes, &size));
    for (const PresetPtr& record : list)
        if (!PresetWrite(file.get(), *record))
            std::abort();
    file.reset();

    const std::string text(bytes, size);
    std::free(bytes);
    return text;
}
