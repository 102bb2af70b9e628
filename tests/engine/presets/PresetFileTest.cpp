/*
 * Checks the text format of presets by writing, reading and writing again. OnePreset builds a
 * list, PresetText turns it into text, and ParsedPresets reads text into a list plus an error
 * message. Comparing text with text covers all header fields at once. The cases include
 * handwritten files, damaged ones, awkward names and a disk that is full.
 */
#include "tests/helpers/AllocationCounter.h"
#include "tests/helpers/Environment.h"
#include "tests/helpers/PresetText.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <cmath>

using namespace std::string_literals;
using testing::ElementsAre;

namespace
{
const std::string Good = "preset name = \"Good\", plug = P, version = 1, numparam = 1\n1\n";

PresetList OnePreset(std::string_view name, std::string_view plug, const std::vector<float>& values)
{
    PresetList list;
    list.push_back(PresetNew(name, plug, 107, static_cast<int>(values.size())));
    PresetSetValues(values, *list.back());
    return list;
}
} // namespace

TEST(PresetFile, KeepsItsFormatInAnyLocale)
{
    // Covers writing and reading, both of which must keep the decimal point.
    const CommaLocale locale;
    const PresetList list = OnePreset("Tube, Crunch", "Glowmere", { 1, 6.6f, -2.8f, 0.24f, 0, 0, 1, 1e-5f });
    const std::string text = PresetText(list);
    // Values wrap after six on a line, so the eight fill two lines.
    EXPECT_EQ(text, "preset name = \"Tube, Crunch\", plug = Glowmere, version = 107, numparam = 8\n"
                    "1 6.6 -2.8 0.24 0 0\n"
                    "1 1e-05\n");

    const ParsedPresets read(text);
    ASSERT_EQ(read.list.size(), 1u);
    EXPECT_EQ(read.list[0]->values, list[0]->values);
    EXPECT_EQ(PresetText(read.list), text);
}

TEST(PresetFile, ReadsWhatPeopleWriteByHand)
{
    // An unknown key is skipped, and the later name wins, with the space before its comma. The x
    // ends its line, so 9 is lost; 2 and 1e99 complete the three values, the latter held at the
    // largest float, and 4 5 is surplus. A negative count becomes 0, a huge version stops at
    // 2147483647, and a bare preset at the end still counts.
    const ParsedPresets read("\xef\xbb\xbf; a comment behind a byte-order mark\r\n"
                             "\r\n"
                             "  preset colour = red, name = first, name = Two words , numparam = 3\r\n"
                             "1 x 9\r\n"
                             "; between the values\n"
                             "2 1e99 4 5\n"
                             "preset numparam = -4, version = 99999999999\n"
                             "preset");

    EXPECT_EQ(read.error, "");
    EXPECT_EQ(PresetText(read.list), "preset name = \"Two words \", plug = , version = 0, numparam = 3\n"
                                     "1 2 3.40282e+38\n"
                                     "preset name = \"\", plug = , version = 2147483647, numparam = 0\n"
                                     "preset name = \"\", plug = , version = 0, numparam = 0\n");
}

TEST(PresetFile, StopsAtTheFirstErrorAndKeepsWhatCameBefore)
{
    // A new header where values are still due ends the reading as if the file had stopped there,
    // so the Good preset behind it is not read. The s suffix matters in the last case: without it
    // the string would end at its zero byte.
    const std::pair<std::string, const char*> cases[] = {
        { " ; indented\n", "unknown command ';', line 3" },
        { "Preset name = x\n", "unknown command 'Preset', line 3" },
        { "preset name=x\n", "expected '=', line 3" },
        { "preset name = \"x\n", "unterminated string, line 3" },
        { "preset numparam = 3\n1 2\n", "unexpected EOF, line 4" },
        { "preset numparam = 3\n1 2\n" + Good, "unexpected EOF, line 5" },
        { "preset numparam = 2000000000\n1 2\n", "unexpected EOF, line 4" },
        { std::string(100000, '\0') + "\n" + Good, "zero byte, line 3" },
        { "preset numparam = 1\n1\0\n"s, "zero byte, line 4" },
    };
    for (const auto& [damage, error] : cases)
    {
        const AllocationCounter allocations;
        const ParsedPresets read(Good + damage);
        EXPECT_EQ(read.error, error);
        EXPECT_EQ(PresetText(read.list), Good);
        // A count of 2000000000 would need 8 GB if the reader trusted the header, so memory may
        // grow only with the values actually found. The counter starts afresh for each case.
        EXPECT_LT(allocations.hookBytes, 4096u);
    }
}

TEST(PresetFile, ReadsBackAnyNameAsItWasStored)
{
    // 127 bytes are the most a name keeps. With 125 letters before it, the three-byte euro sign
    // would reach 128, so it is dropped whole instead of being cut within the character.
    const std::string longest(127, 'n');
    const std::pair<std::string, std::string> cases[] = {
        { "Café", "Café" },
        { "12\" mix", "12' mix" },
        { "two\r\nlines", "two  lines" },
        { longest + "overflow", longest },
        { longest.substr(2) + "€", longest.substr(2) },
    };
    for (const auto& [name, stored] : cases)
    {
        // The preset appended behind shows that a quote or line break in the name did not spoil
        // the text after it.
        const ParsedPresets read(PresetText(OnePreset(name, "P", { 1 })) + Good);
        ASSERT_EQ(read.list.size(), 2u) << name;
        EXPECT_EQ(read.list[0]->name.c_str(), stored);
    }
}

TEST(PresetFile, ReadsBackAwkwardPlugNamesAndValues)
{
    const ParsedPresets read(PresetText(OnePreset("", " One, Two", { NAN, -INFINITY })));
    ASSERT_EQ(read.list.size(), 1u);
    EXPECT_EQ(read.list[0]->plug, " One, Two");
    // NaN is stored as 0 and infinity as the largest float, which the text holds to six digits.
    EXPECT_THAT(read.list[0]->values, ElementsAre(0, -3.40282e+38f));
}

TEST(PresetFile, ReportsAFullDisk)
{
    // On Linux, writes to this device fail for lack of space. Eight values fit in the stream's
    // buffer, so the error may appear only when it is flushed, and the result has to include that.
    EXPECT_FALSE(PresetWrite(PlatformOpenFile("/dev/full", "w").get(), *PresetNew("name", "P", 1, 8)));
}
