/*
 * Paints one line of bitmap text, shortened if asked, where the alignments put it. The origin
 * comes from the width of the shortened text, so that the dots are aligned with it.
 */
#include "gui/widgets/HvStaticText.h"

namespace
{
int align(HvStaticText::Alignment alignment, int freeSpace)
{
    // Free space is negative for a text that is too wide: at -30, centring starts it 15 pixels
    // before the edge, so both sides overhang equally.
    return alignment == HvStaticText::AlignEnd ? freeSpace : alignment == HvStaticText::AlignCentre ? freeSpace / 2 : 0;
}
} // namespace

void HvStaticText::setText(std::string_view newText)
{
    if (text != newText)
    {
        text = newText;
        repaint();
    }
}

std::string HvStaticText::getShownText() const
{
    constexpr auto Dots = "...";

    if (!truncate || getTextWidth() <= getWidth())
        return text;

    // With 41 pixels beside the dots and glyphs of 10, room goes 31, 21, 11, 1, -9: four fit, and
    // three are kept.
    int fitting = 0, room = getWidth() - font.getStringWidth(Dots);
    for (const signed char code : text)
        fitting += (room -= font.getCharWidth(code)) >= 0;

    // One character fewer than would fit beside the dots.
    return text.substr(0, std::max(fitting - 1, 0)) + Dots;
}

void HvStaticText::setHorizontalAlignment(Alignment alignment)
{
    horizontalAlignment = alignment;
    repaint();
}

void HvStaticText::setVerticalAlignment(Alignment alignment)
{
    verticalAlignment = alignment;
    repaint();
}

juce::Point<int> HvStaticText::getOrigin(int textWidth) const
{
    return { align(horizontalAlignment, getWidth() - textWidth),
             align(verticalAlignment, getHeight() - font.getHeight()) };
}

void HvStaticText::paint(juce::Graphics& g)
{
    const std::string shown = getShownText();
    const juce::Point origin = getOrigin(font.getStringWidth(shown));
    font.drawText(g, origin.x, origin.y, shown);
}
