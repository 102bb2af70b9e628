/*
 * Parses the preset text line by line, in one pass. ReadAll expects a header line, ReadHeader
 * takes its fields, and ReadValues pulls further lines until the promised count is reached. The
 * scans share one cursor into the current line, so NextLine invalidates it and everything that
 * points into that line. An error writes the message and unwinds as false up to PresetFileRead.
 */
#include "engine/presets/PresetFile.h"

#include "engine/support/TextScanner.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace
{
constexpr std::string_view HeaderWord = "preset";
constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

/// Like `atoi`, but with a defined result for a number that is too large.
int ParseInteger(std::string_view text)
{
    using Limits = std::numeric_limits<int>;
    // The copy supplies the terminating zero that strtoll needs. Text without a leading number
    // gives 0, and 3000000000 becomes 2147483647.
    const long long number = std::strtoll(StrDup(text).c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

class Reader
{
public:
    Reader(std::FILE* source, PresetMessage& errorMessage) : file(source), message(errorMessage) {}

    bool ReadAll(PresetList& list)
    {
        while (NextLine())
        {
            // Tested before blanks are skipped, so an indented semicolon ends up as an unknown
            // command.
            if (line.starts_with(';'))
                continue;

            const HookString word = ScanWord();
            if (word.empty())
                continue;
            if (word != HeaderWord)
                return Fail("unknown command '%s', line %d", word.c_str());

            PresetPtr record = PresetNew("", "", 0, 0);
            int numparam = 0;
            if (!ReadHeader(*record, numparam) || !ReadValues(*record, numparam))
                return false;
            // Added after its values are complete, so a record that breaks off does not reach the
            // list.
            list.push_back(std::move(record));
        }
        // NextLine returns false for both endings; the flag tells a zero byte from a normal end of
        // file.
        return !metZeroByte;
    }

private:
    /// False at the end of the file, and at a zero byte: that is what a crash leaves, and nothing behind it is read.
    bool NextLine()
    {
        line.clear();
        // The initial EOF merely lets the loop start. The newline stays in the line, so a blank
        // line is not empty and is not mistaken for the end of the file.
        for (int c = EOF; c != '\n' && c != '\0' && (c = std::getc(file)) != EOF;)
            line.push_back(static_cast<char>(c));
        if (line.empty())
            return false;

        if (++lineNumber == 1 && line.starts_with(ByteOrderMark))
            line.erase(0, ByteOrderMark.size());
        // Set after the erase above, which shifts the text.
        cursor = line.c_str();

        metZeroByte = line.ends_with('\0');
        return !metZeroByte || Fail("zero byte, line %d");
    }

    const HookString& ScanWord()
    {
        ScanSpan(scanner, cursor, Blanks);
        return ScanUntil(scanner, cursor, WhiteSpace);
    }

    /// All that the scan passes over, even where that is more than a token holds.
    std::string_view TextUntil(std::string_view set)
    {
        const char* start = cursor;
        ScanUntil(scanner, cursor, set);
        return { start, cursor };
    }

    bool Accept(std::string_view character) { return !ScanOne(scanner, cursor, character).empty(); }
    void SkipWhiteSpace() { ScanSpan(scanner, cursor, WhiteSpace); }

    bool ReadHeader(PresetRecord& record, int& numparam)
    {
        for (SkipWhiteSpace(); *cursor; SkipWhiteSpace())
        {
            // The key runs up to white space, so a blank is needed before the equals sign:
            // "version=107" is taken whole as a key and then fails.
            const HookString key = ScanWord();
            SkipWhiteSpace();
            if (!Accept("="))
                return Fail("expected '=', line %d");
            SkipWhiteSpace();

            const bool quoted = Accept("\"");
            // A quoted value may contain commas; an unquoted one ends at the first comma or at the
            // line's end.
            const std::string_view value = TextUntil(quoted ? "\"" : ",\r\n");
            if (quoted && !Accept("\""))
                return Fail("unterminated string, line %d");
            Accept(",");

            // Unknown keys are passed over, and a repeated key overwrites the earlier value.
            if (key == "name")
                record.name = PresetStorableName(value);
            else if (key == "plug")
                record.plug = PresetStorableName(value);
            else if (key == "version")
                record.version = ParseInteger(value);
            else if (key == "numparam")
                numparam = ParseInteger(value);
        }
        return true;
    }

    bool LineIsHeader()
    {
        const bool isHeader = ScanWord() == HeaderWord;
        // Rewinds, so that a line of values is scanned from its first number.
        cursor = line.c_str();
        return isHeader;
    }

    /// The record grows with the values that are really there, whatever its header promised.
    bool ReadValues(PresetRecord& record, int numparam)
    {
        // A count of 0 or less reads no line at all.
        while (record.numparam() < numparam)
        {
            // A header in place of values means that the record before it is short. After a zero
            // byte NextLine has already written its message, which must not be replaced.
            if (!NextLine() || LineIsHeader())
                return metZeroByte ? false : Fail("unexpected EOF, line %d");

            // With a count of 8, six numbers may come from one line and two from the next. Numbers
            // beyond the count are dropped with the rest of their line.
            for (float value = 0; record.numparam() < numparam && ScanNumber(scanner, cursor, value);)
                record.values.push_back(value);
        }
        return true;
    }

    /// Every message ends with the line number.
    template <class... Details>
    bool Fail(const char* format, Details... details)
    {
        // The line number is passed last, so its %d has to be the final placeholder; snprintf cuts
        // a long message to fit.
        std::snprintf(message.data(), message.size(), format, details..., lineNumber);
        return false;
    }

    std::FILE* file;
    PresetMessage& message;
    TextScanner scanner;
    HookString line;
    const char* cursor = "";
    int lineNumber = 0;
    bool metZeroByte = false;
};
} // namespace

bool PresetFileRead(std::FILE* file, PresetList& list, PresetMessage& message)
{
    return Reader(file, message).ReadAll(list);
}
