/*
 * Checks how parameter values become text and how typed text becomes values again. Display formats
 * a value into a fixed-size buffer, and tables of cases run through the library's formats in both
 * directions. Most interesting are the limits where unit, precision or meaning changes.
 */
#include "engine/framework/FormatLibrary.h"
#include "tests/helpers/Environment.h"

#include <gtest/gtest.h>

using enum LibraryFormat;

namespace
{
std::string Display(const FxUIFormat& format, float value)
{
    ShortText text;
    FxUIFormatDisplayText(format, value, text);
    return text.data();
}

// The tables share this type in opposite directions: value is the input when showing, and the
// expected result when parsing.
struct Case
{
    LibraryFormat format;
    float value;
    const char* text;
};
} // namespace

TEST(FxUIFormat, ShowsTheProductsValuesWithAPointInAnyLocale)
{
    // Must outlive the calls below, because it puts a locale with a decimal comma in force.
    // Formatting that followed it would print 5,0.
    const CommaLocale locale;
    EXPECT_EQ(Display(DriveFormat, 5), "5.0");
    EXPECT_EQ(Display(DbFormat, -2.8f), "-2.8 dB");
    EXPECT_EQ(Display(OnOffFormat, 0.49f), "Off");
    EXPECT_EQ(Display(OnOffFormat, 0.5f), "On");
}

TEST(FxUIFormat, CutsALongText)
{
    const std::string units(200, 'u');
    // The text stops at 127 characters: "1 " takes two, which leaves 125 for the units.
    EXPECT_EQ(Display({ .units = units.c_str(), .printf = "%.0f" }, 1), "1 " + units.substr(0, 125));
}

// Precision is chosen by the rounded value: 9.996 Hz would round to 10.00 with two decimals, so it
// appears as 10.0, and 99.96 appears as 100. Values outside a list of names fall on its nearest
// end, as 99 does for FilterType, and fractions are cut, so 1.9 still means entry 1.
TEST(FormatLibrary, Shows)
{
    // clang-format off
    const Case cases[] = {
        { Time, 0.5f, "0.50 ms" }, { Time, 2.5f, "2.5 ms" }, { Time, 10, "10 ms" },
        { BypassState, 1.9f, "Bypass" }, { BypassState, 2, "On" }, { BypassState, 3, "Off" },
        { Frequency, 999, "999 Hz" }, { Frequency, 1250, "1.25 kHz" }, { Frequency, 10000, "10.0 kHz" },
        { Rate, 9.99f, "9.99 Hz" }, { Rate, 9.996f, "10.0 Hz" }, { Rate, 99.96f, "100 Hz" },
        { FineRate, 2.5f, "2.5000 Hz" }, { FineRate, 440, "440.00 Hz" }, { FineRate, 12000, "12000 Hz" },
        { FilterType, -3, "P-metric" }, { FilterType, 1.9f, "Lo Shelf" }, { FilterType, 99, "Res HS" },
        { StereoWidth, 0, "mono" }, { StereoWidth, 0.25f, "50%" }, { StereoWidth, 0.5f, "stereo" },
        { Seconds, 1.5f, "1.5 sec" }, { FineSeconds, 1.5f, "1.500 sec" }, { SecondsAsMillis, 0.25f, "250 ms" },
        { WholeMilliseconds, 250, "250 ms" }, { FractionAsPercent, 0.5f, "50 %" }, { Percent, 50, "50 %" },
        { Attenuation, -6, "-6.0 dB" }, { Multiplier, 1.5f, "x1.50" }, { Integer, 3, "3" }, { Decimal, 3, "3.000" },
        { ExpansionRatio, 2, "1:2.0" }, { CompressionRatio, 4, "4.0:1" },
        { Octaves, 0.5f, "0.500 oct" }, { Cents, 12.5f, "12.5 cents" }, { Degrees, 90, "90 deg" },
    };
    // clang-format on
    for (const auto& [format, value, text] : cases)
        EXPECT_EQ(Display(GetLibraryFormat(format), value), text);
}

// Units and names match in either case, and unknown words give 0. A bare frequency may mean
// kilohertz: 440 stays, but 2.5 becomes 2500. Attenuation turns negative with or without a sign.
// An expansion ratio below one is inverted, so 0.25 becomes 4. A stereo width of 100% is 0.5, and
// 300 is held at the upper limit of 1.
TEST(FormatLibrary, Parses)
{
    // clang-format off
    const Case cases[] = {
        { Time, 20, "20 ms" }, { Time, 1500, "1.5 S" }, { Time, 0, "soon" }, { WholeMilliseconds, 2000, "2s" },
        { BypassState, 1, "BYPASS" }, { BypassState, 0, "maybe" },
        { Frequency, 440, "440" }, { Frequency, 2500, "2.5" }, { Frequency, 30000, "30 k" },
        { FractionAsPercent, 0.5f, "50 %" }, { SecondsAsMillis, 0.25f, "250" },
        { Attenuation, -6, "6" }, { Attenuation, -6, "-6" },
        { ExpansionRatio, 3, "1:3" }, { ExpansionRatio, 4, "0.25" },
        { FilterType, 2, "hi shelf" }, { FilterType, 0, "comb" },
        { StereoWidth, 0.5f, "Stereo" }, { StereoWidth, 0, "wide" }, { StereoWidth, 0.25f, "50%" },
        { StereoWidth, 1, "300" },
    };
    // clang-format on
    for (const auto& [which, value, text] : cases)
    {
        // The parser is a function pointer or callable in the format, and is handed that format so
        // that it can consult its other fields.
        const FxUIFormat& format = GetLibraryFormat(which);
        EXPECT_FLOAT_EQ(format.parse(format, text), value) << text;
    }
}
