/*
 * Writes preset records as text that the reader can take back. Names, plug names and numbers are
 * first brought into a storable form, because the format has no escapes. The count in the header
 * comes from the values themselves, so it agrees with the lines that follow.
 */
#include "engine/presets/PresetFile.h"

#include "engine/support/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr std::size_t MaxNameBytes = 127;
constexpr int ValuesPerLine = 6;

std::string_view CutBetweenCharacters(std::string_view text, std::size_t maxBytes)
{
    constexpr std::size_t MostContinuationBytes = 3;
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };

    std::size_t end = maxBytes;
    // Steps back while the cut would fall inside a character. After 126 ASCII bytes, a two-byte
    // character would be split at 127, so the text ends at 126. The limit of three steps bounds
    // the loss on malformed text.
    while (end < text.size() && maxBytes - end < MostContinuationBytes && continuesCharacter(text[end]))
        --end;
    return text.substr(0, end);
}

/// A plug name goes without quotes, unless it would then be read as something else.
HookString PlugField(std::string_view plug)
{
    const HookString text = PresetStorableName(plug);
    // The reader would cut "A,B" to "A" and skip leading blanks. Quotes can be added freely, as
    // PresetStorableName has replaced any inside.
    const bool needsQuotes = text.find(',') != text.npos || text.starts_with(' ') || text.starts_with('\t');
    return needsQuotes ? '"' + text + '"' : text;
}

float StorableValue(float value)
{
    constexpr float Largest = std::numeric_limits<float>::max();
    // Infinities become the largest finite values, since printf would write them as words.
    return std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest);
}
} // namespace

HookString PresetStorableName(std::string_view name)
{
    HookString storable = StrDup(CutBetweenCharacters(name, MaxNameBytes));
    // Each replacement is one byte for one byte, so the length limit still holds.
    std::ranges::replace(storable, '"', '\'');
    std::ranges::replace(storable, '\n', ' ');
    std::ranges::replace(storable, '\r', ' ');
    return storable;
}

bool PresetWrite(std::FILE* file, const PresetRecord& record)
{
    std::fprintf(file, "preset name = \"%s\", plug = %s, version = %d, numparam = %d\n",
                 PresetStorableName(record.name).c_str(), PlugField(record.plug).c_str(), record.version,
                 record.numparam());

    for (int count = 1; const float value : record.values)
    {
        ShortText text;
        // %g keeps six significant digits: 0.1234567 is stored as 0.123457.
        FormatNumber(text, "%g", StorableValue(value));
        std::fputs(text.data(), file);
        // Eight values break after the sixth and the eighth; exactly six give one break, not two.
        std::fputc(count % ValuesPerLine == 0 || count == record.numparam() ? '\n' : ' ', file);
        ++count;
    }

    // A full disk shows only when the buffer is emptied.
    return std::fflush(file) == 0 && !std::ferror(file);
}
