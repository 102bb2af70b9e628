#include "gui/widgets/ImageFont.h"

#include <numeric>

ImageFont::ImageFont(const juce::File& file, int firstCharacter, std::span<const int> glyphWidths)
    : image(juce::ImageFileFormat::loadFrom(file)), firstChar(firstCharacter),
      glyphCount(static_cast<int>(glyphWidths.size())), height(image.getHeight()), widths(glyphWidths)
{
    std::exclusive_scan(widths.begin(), widths.end(), std::back_inserter(xOffsets), 0);
}

int ImageFont::getStringWidth(std::string_view text) const
{
    // Signed, so that each byte of a multi-byte character becomes the first glyph: the blank.
    int width = 0;
    for (const signed char code : text)
        width += getCharWidth(code);
    return width;
}

void ImageFont::drawChar(juce::Graphics& g, int x, int y, int code) const
{
    // An enlarged interface shows a pixel font best with its pixels left square.
    const juce::Graphics::ScopedSaveState state(g);
    if (const float scale = g.getInternalContext().getPhysicalPixelScaleFactor(); scale == std::round(scale))
        g.setImageResamplingQuality(juce::Graphics::lowResamplingQuality);

    const int glyph = getGlyphIndex(code);
    g.drawImage(image, x, y, widths[glyph], height, xOffsets[glyph], 0, widths[glyph], height);
}

void ImageFont::drawText(juce::Graphics& g, int x, int y, std::string_view text) const
{
    for (const signed char code : text)
    {
        drawChar(g, x, y, code);
        x += getCharWidth(code);
    }
}
