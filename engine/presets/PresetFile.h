#pragma once

// The preset text file:
//
//     ; A comment has its semicolon in the first column.
//     preset name = "Warm", plug = Glowmere, version = 107, numparam = 8
//     1 2.5 0 6 -2 3
//     1 0

#include "engine/presets/PresetRecord.h"

#include <array>
#include <cstdio>

using PresetMessage = std::array<char, 256>;

/// `name` as the file can hold it: a double quote becomes a single one and a line break a blank, and it is cut to
/// 127 bytes between UTF-8 characters.
HookString PresetStorableName(std::string_view name);

/// Appends one record, in a form that the reader accepts. False when the stream has failed.
[[nodiscard]] bool PresetWrite(std::FILE* file, const PresetRecord& record);

/// Appends the file's records to `list`. True at the end of the file; false, with a message, at the first error.
/// The records before an error stay in the list.
[[nodiscard]] bool PresetFileRead(std::FILE* file, PresetList& list, PresetMessage& message);
