#pragma once

// Short texts in fixed buffers. Nothing here depends on the locale that the host has set.

#include <array>
#include <span>
#include <string_view>

/// Holds a name or a display text: 127 characters and the terminator.
using ShortText = std::array<char, 128>;

/// Copies as much of `text` as fits, always terminated.
void CopyText(std::span<char> out, std::string_view text);

/// Appends as much of `text` as fits to the terminated text in `out`.
void AppendText(std::span<char> out, std::string_view text);

/// `snprintf` of one floating-point value, always with a decimal point.
void FormatNumber(std::span<char> out, const char* format, double value);

/// The decimal number at the start of `text`, limited to the range of a float; 0 when there is none.
float ParseNumber(std::string_view text);

bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// True for a non-empty text of the letters A to Z, a to z and "_".
bool IsIdentifier(std::string_view text);
