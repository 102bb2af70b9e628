/*
 * Checks the scanner that reads tokens and numbers from text, and the test for identifiers. Each
 * scan moves the cursor on, so the tests compare the result together with the text that is left.
 */
#include "engine/support/Text.h"
#include "engine/support/TextScanner.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <optional>

TEST(TextScanner, ScansNumbers)
{
    struct Case
    {
        const char* text;
        std::optional<float> number;
        const char* rest;
        int flags = 0;
    };
    // Failure may still consume text: 1e+ is used up entirely, while e5 and +1 stay untouched. A
    // second minus sign gives 0 and takes the rest along. Values beyond the range of float stop at
    // its limits, and tiny ones become 0. With the flag set, 12ab is no number, yet its digits are
    // gone.
    for (auto [text, expected, rest, flags] : {
             Case{ " \t-1.5e3 dB", -1500, " dB" },
             Case{ ".5", 0.5f, "" },
             Case{ "7.", 7, "" },
             Case{ "12ab", 12, "ab" },
             Case{ "--5", 0, "" },
             Case{ "1e39", FLT_MAX, "" },
             Case{ "-1e999", -FLT_MAX, "" },
             Case{ "-1e-999", 0, "" },
             Case{ "12ab", {}, "ab", TextScanner::NumberEndsAtWhiteSpace },
             Case{ "e5", {}, "e5" },
             Case{ "1e+", {}, "" },
             Case{ "-.x", {}, "x" },
             Case{ "+1", {}, "+1" },
         })
    {
        TextScanner scanner;
        scanner.flags = flags;
        const char* cursor = text;
        float number = 0;
        const bool found = ScanNumber(scanner, cursor, number);

        EXPECT_EQ(found ? std::optional(number) : std::nullopt, expected) << text;
        EXPECT_STREQ(cursor, rest) << text;
    }
}

TEST(TextScanner, ConsumesWhatItsTokenCannotHold)
{
    const std::string text = std::string(200, 'a') + "bb;c";
    const char* cursor = text.c_str();
    TextScanner scanner;

    // The token keeps 127 characters, but the cursor passes all 200, or the next scan would not
    // find a b.
    EXPECT_EQ(ScanSpan(scanner, cursor, "a").size(), 127u);
    EXPECT_EQ(ScanOne(scanner, cursor, "b"), "b");
    EXPECT_EQ(ScanSpan(scanner, cursor, ""), "");
    EXPECT_EQ(ScanUntil(scanner, cursor, ";"), "b");
    // With no stop characters, the scan runs to the end of the text.
    EXPECT_EQ(ScanUntil(scanner, cursor, ""), ";c");
}

TEST(Text, KnowsAnIdentifier)
{
    EXPECT_TRUE(IsIdentifier("Two_words"));
    EXPECT_FALSE(IsIdentifier(""));
    // Letters and underscores pass, digits do not.
    EXPECT_FALSE(IsIdentifier("a1"));
}
