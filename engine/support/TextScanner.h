#pragma once

#include "engine/support/AllocHooks.h"

/// Cuts tokens off a zero-terminated text. Every scan moves the cursor past what it took, replaces the token and
/// returns it. Characters beyond the token's capacity are consumed and dropped.
struct TextScanner
{
    static constexpr std::size_t Capacity = 128;     ///< Bytes of a token, with its terminator.
    static constexpr int NumberEndsAtWhiteSpace = 1; ///< Flag: "12ab" is no number.

    int flags = 0;
    HookString token;
};

constexpr std::string_view Blanks = " \t";
constexpr std::string_view WhiteSpace = " \t\r\n";

/// Takes characters while they are in `set`.
const HookString& ScanSpan(TextScanner& scanner, const char*& cursor, std::string_view set);

/// Takes the next character if it is in `set`.
const HookString& ScanOne(TextScanner& scanner, const char*& cursor, std::string_view set);

/// Takes characters until one is in `set`.
const HookString& ScanUntil(TextScanner& scanner, const char*& cursor, std::string_view set);

/// Takes white space and a decimal number. Without one it returns false, and the cursor stays behind what was taken.
bool ScanNumber(TextScanner& scanner, const char*& cursor, float& number);

/// Gives the token's memory back early; a scanner also does that when it ends.
void TextScannerFree(TextScanner& scanner);
