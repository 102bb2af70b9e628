/*
 * Tests how the text widgets measure, cut, align, edit and choose text, using the display font and
 * a processor that the fixture builds afresh for each test. Typed keys go straight to a field's
 * key handler, while the mouse and menus go through the interaction helpers. Where a widget is
 * bound to a parameter, the tests check both the text it shows and what the processor or its host
 * receives.
 */
#include "gui/DisplayFont.h"
#include "gui/widgets/HvChoiceText.h"
#include "gui/widgets/HvEditText.h"
#include "tests/helpers/Interaction.h"
#include "tests/helpers/PluginRig.h"

using juce::KeyPress;

namespace
{
struct TextWidgets : testing::Test, PluginRig
{
    /// "<" and ">" are the arrows, "[" and "]" those with Shift, "#" is Backspace and "^" Delete.
    static void type(HvEditText& field, std::string_view keys)
    {
        const std::map<char, KeyPress> special = {
            { '<', KeyPress(KeyPress::leftKey) },
            { '>', KeyPress(KeyPress::rightKey) },
            { '[', KeyPress(KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0) },
            { ']', KeyPress(KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0) },
            { '#', KeyPress(KeyPress::backspaceKey) },
            { '^', KeyPress(KeyPress::deleteKey) },
        };
        // A plain character serves as both key code and text character; the mapped keys carry no
        // text.
        for (const char c : keys)
            field.keyPressed(special.contains(c) ? special.at(c) : KeyPress(c, {}, c));
    }

    // Base classes are constructed before members, so JUCE is already running when the font loads,
    // and still is when the font is destroyed.
    const ImageFont font = loadDisplayFont();
};
} // namespace

TEST_F(TextWidgets, TheFontMeasuresBytes)
{
    EXPECT_EQ(font.getStringWidth("Hi!"), 12);
    // In UTF-8 "é" takes two bytes, so with the tab there are three to measure, at 6 each.
    EXPECT_EQ(font.getStringWidth("é\t"), 3 * 6);
    EXPECT_EQ(font.getStringWidth("\x7f"), 9);
}

TEST_F(TextWidgets, ALabelTruncatesWithDots)
{
    HvStaticText label(font);
    label.truncate = true;
    label.setText("ABCDEFGHIJK");

    // At 66 all eleven letters fit; at 60 the last four give way to the dots; at 5 the dots stay
    // although no letter does.
    for (auto [width, shown] : { std::pair{ 66, "ABCDEFGHIJK" }, { 60, "ABCDEFG..." }, { 5, "..." } })
    {
        label.setSize(width, 16);
        EXPECT_EQ(label.getShownText(), shown);
    }
}

TEST_F(TextWidgets, ALabelPaintsWhereItIsAligned)
{
    const int widths[] = { 8 };
    const ImageFont blocks(makeNumberedStrip(1), 'x', widths);
    HvStaticText label(blocks);
    label.setSize(40, 20);
    label.setText("xx");

    // Two blocks of 8 by 8 make a text of 16 by 8. Centred in 40 by 20 it starts at (40 - 16) / 2
    // = 12 and (20 - 8) / 2 = 6; at the end, at 24 and 12. The second check, 15 and 7 further on,
    // hits the text's last pixel.
    for (auto [alignment, corner] : { std::pair{ HvStaticText::AlignStart, juce::Point(0, 0) },
                                      { HvStaticText::AlignCentre, { 12, 6 } },
                                      { HvStaticText::AlignEnd, { 24, 12 } } })
    {
        label.setHorizontalAlignment(alignment);
        label.setVerticalAlignment(alignment);
        EXPECT_EQ(frameAt(label, corner), 0);
        EXPECT_EQ(frameAt(label, corner.translated(15, 7)), 0);
    }
}

TEST_F(TextWidgets, AFieldEditsLikeAnyOther)
{
    // An arrow without Shift drops a selection and goes to its near edge: in "1234[[<x" the 34 is
    // selected, Left puts the caret before the 3, and x lands there. Keys with nothing to act on,
    // as at the start of "#<<1>>^2", change nothing.
    for (auto [keys, text] : { std::pair{ "123<<x", "1x23" },
                               { "123#<^", "1" },
                               { "#<<1>>^2", "12" },
                               { "1234<[[x", "1x4" },
                               { "1234<<<]]#", "14" },
                               { "1234[[<x", "12x34" },
                               { "123<[[>x", "12x3" } })
    {
        HvEditText field(font, font);
        type(field, keys);
        EXPECT_EQ(field.getText(), text) << keys;
    }
}

TEST_F(TextWidgets, AFieldSelectsByMouseAndCommitsInTheParametersWords)
{
    HvEditText field(font, font, processor.get(), Bass);
    field.setSize(24, 16);
    field.setEditText("1234");

    // The drag selects "23", which the dot replaces, giving "1.4"; Return commits that and the
    // parameter's own wording comes back.
    Press(field, { 7, 8 }).dragTo({ 17, 8 });
    type(field, ".");
    field.keyPressed(KeyPress(KeyPress::returnKey));
    EXPECT_EQ(field.getText(), "1.4 dB");

    // The double click selects the whole text, so -99 replaces it. Escape commits here too, and
    // the parameter limits the value to -12.
    doubleClick(field);
    type(field, "-99");
    field.keyPressed(KeyPress(KeyPress::escapeKey));
    EXPECT_EQ(field.getText(), "-12.0 dB");
    EXPECT_EQ(param(Bass).getPlainValue(), -12);
}

TEST_F(TextWidgets, AChoiceStepsOverDisabledEntriesInItsMappedOrder)
{
    HvChoiceText choice(font, { "Low", "Mid", "High" });
    choice.valueMap = { 2, 1, 0 };
    choice.enabledPositions.set(1, false);

    // The map puts High first and Low last, with the disabled Mid between them. Steps skip Mid and
    // wrap round: up from Low gives High, and down from High gives Low.
    for (auto [up, text] : { std::pair{ true, "High" }, { true, "Low" }, { true, "High" }, { false, "Low" } })
    {
        choice.step(up);
        EXPECT_EQ(choice.getText(), text);
    }
    EXPECT_EQ(describe(choice.buildMenu()), "High | (Mid) | *Low");
}

TEST_F(TextWidgets, ABoundChoiceSetsItsParameterFromTheMenu)
{
    HvChoiceText choice(font, *processor, Fat);
    HostLog host(*processor);
    EXPECT_EQ(describe(choice.buildMenu()), "*Off | On");

    click(choice);
    chooseFromMenu(2);
    EXPECT_EQ(choice.getText(), "On");
    // One event is expected, with no gesture around it.
    EXPECT_THAT(host.take(), testing::ElementsAre("7=1"));
}
