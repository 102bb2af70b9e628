/*
 * Copies, prints, parses and compares short texts independently of the host's locale. Numbers are
 * printed with snprintf and then have their separator replaced, while parsing uses from_chars,
 * which ignores the locale. What is written to a span is cut to fit and terminated.
 */
#include "engine/support/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>

namespace
{
char ToLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// What printf currently puts between 0 and 5 in one half. Unlike `localeconv`, this is safe on any thread.
std::string_view LocaleDecimalSeparator(ShortText& storage)
{
    // In a locale with a decimal comma this prints "0,5", length 3, and the view is the one
    // character after the 0. It points into storage, which must outlive it.
    const int length = std::snprintf(storage.data(), storage.size(), "%.1f", 0.5);
    return { storage.data() + 1, static_cast<std::size_t>(length - 2) };
}
} // namespace

void CopyText(std::span<char> out, std::string_view text)
{
    if (!out.empty())
        out[text.copy(out.data(), out.size() - 1)] = '\0';
}

void AppendText(std::span<char> out, std::string_view text)
{
    if (!out.empty())
        CopyText(out.subspan(std::strlen(out.data())), text);
}

void FormatNumber(std::span<char> out, const char* format, double value)
{
    ShortText printed{}, storage;
    std::snprintf(printed.data(), printed.size(), format, value);

    const std::string_view text = printed.data();
    const std::string_view separator = LocaleDecimalSeparator(storage);
    const std::size_t position = text.find(separator);

    CopyText(out, text.substr(0, position));
    // Without a separator, as from "%.0f", the whole text has already been copied.
    if (position != text.npos)
    {
        AppendText(out, ".");
        AppendText(out, text.substr(position + separator.size()));
    }
}

float ParseNumber(std::string_view text)
{
    constexpr double Largest = std::numeric_limits<float>::max();

    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
    {
        // from_chars leaves value untouched here, so the exponent's sign decides: "1e-999" gives 0
        // and "-1e999" gives -Largest.
        const bool tooSmall = text.find('-', 1) != text.npos;
        value = (tooSmall ? 0 : Largest) * (text.starts_with('-') ? -1 : 1);
    }
    // 1e39 fits a double but not a float, so it becomes Largest before the conversion.
    return static_cast<float>(std::clamp(value, -Largest, Largest));
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, ToLower, ToLower);
}

bool IsIdentifier(std::string_view text)
{
    const auto isLetter = [](char lower) { return (lower >= 'a' && lower <= 'z') || lower == '_'; };
    return !text.empty() && std::ranges::all_of(text, isLetter, ToLower);
}
