#pragma once

#include "engine/support/Text.h"

/// How a plain value becomes text, and text a value. Every function is optional.
struct FxUIFormat
{
    using Formatter = void (*)(const FxUIFormat& format, float value, std::span<char> out);
    using Parser = float (*)(const FxUIFormat& format, const char* text);

    Formatter unitsText = nullptr; ///< In place of `units`.
    Formatter valueText = nullptr; ///< In place of `printf`.
    Formatter wholeText = nullptr; ///< In place of value text and units.
    Parser parse = nullptr;
    const char* units = "";
    const char* printf = ""; ///< The format of one floating-point value.
};

/// "6.0"
void FxUIFormatValueText(const FxUIFormat& format, float value, ShortText& out);

/// "dB"
void FxUIFormatUnitsText(const FxUIFormat& format, float value, ShortText& out);

/// "6.0 dB"
void FxUIFormatDisplayText(const FxUIFormat& format, float value, ShortText& out);

void OnOffValueText(const FxUIFormat& format, float value, std::span<char> out);
float OnOffParse(const FxUIFormat& format, const char* text);
void DriveValueText(const FxUIFormat& format, float value, std::span<char> out);

inline constexpr FxUIFormat OnOffFormat{ .valueText = OnOffValueText, .parse = OnOffParse };
inline constexpr FxUIFormat DriveFormat{ .valueText = DriveValueText };
inline constexpr FxUIFormat DbFormat{ .units = "dB", .printf = "%.1f" };
