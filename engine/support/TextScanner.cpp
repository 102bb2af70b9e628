/*
 * Cuts tokens off a text by moving the caller's cursor. The Skip functions only advance it; the
 * Scan functions note where it stood, let it advance and copy the stretch between into the
 * scanner's token. The scans share that token, so a reference returned earlier shows the newest
 * one.
 */
#include "engine/support/TextScanner.h"

#include "engine/support/Text.h"

#include <algorithm>

namespace
{
constexpr std::string_view Digits = "0123456789";

bool Contains(std::string_view set, char c)
{
    // A set made from a literal leaves out its terminator, so the zero that ends the text is not
    // found and stops the loops.
    return set.find(c) != set.npos;
}

bool SkipOne(const char*& cursor, std::string_view set)
{
    const bool found = Contains(set, *cursor);
    cursor += found;
    return found;
}

bool SkipSpan(const char*& cursor, std::string_view set)
{
    const char* start = cursor;
    while (Contains(set, *cursor))
        ++cursor;
    return cursor != start;
}

bool SkipMantissa(const char*& cursor)
{
    SkipSpan(cursor, "-");
    const bool hasWhole = SkipSpan(cursor, Digits);
    SkipOne(cursor, ".");
    const bool hasFraction = SkipSpan(cursor, Digits);
    // "5." and ".5" pass, "-" and "." do not.
    return hasWhole || hasFraction;
}

/// False for an "e" without digits.
bool SkipOptionalExponent(const char*& cursor)
{
    if (!SkipOne(cursor, "eE"))
        return true;
    SkipOne(cursor, "+-");
    return SkipSpan(cursor, Digits);
}

const HookString& SetToken(TextScanner& scanner, const char* start, const char* end)
{
    return scanner.token.assign(start, std::min<std::size_t>(end - start, TextScanner::Capacity - 1));
}
} // namespace

const HookString& ScanSpan(TextScanner& scanner, const char*& cursor, std::string_view set)
{
    const char* start = cursor;
    SkipSpan(cursor, set);
    return SetToken(scanner, start, cursor);
}

const HookString& ScanOne(TextScanner& scanner, const char*& cursor, std::string_view set)
{
    const char* start = cursor;
    SkipOne(cursor, set);
    return SetToken(scanner, start, cursor);
}

const HookString& ScanUntil(TextScanner& scanner, const char*& cursor, std::string_view set)
{
    const char* start = cursor;
    while (*cursor && !Contains(set, *cursor))
        ++cursor;
    return SetToken(scanner, start, cursor);
}

bool ScanNumber(TextScanner& scanner, const char*& cursor, float& number)
{
    ScanSpan(scanner, cursor, WhiteSpace);

    const char* start = cursor;
    if (!SkipMantissa(cursor) || !SkipOptionalExponent(cursor))
        return false;
    // Stored before the flag is tested: when "12ab" is refused, the token is "12" and the cursor
    // is at the "a".
    SetToken(scanner, start, cursor);

    if ((scanner.flags & TextScanner::NumberEndsAtWhiteSpace) && *cursor && !Contains(WhiteSpace, *cursor))
        return false;

    number = ParseNumber(scanner.token);
    return true;
}

void TextScannerFree(TextScanner& scanner)
{
    // The temporary takes the memory with it; clear() would keep the capacity.
    HookString().swap(scanner.token);
}
