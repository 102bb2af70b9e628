#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>
#include <string_view>

/// A bitmap font: glyphs side by side in one image, one for each byte of a text. Without its image it draws nothing,
/// but measures the same.
class ImageFont
{
public:
    /// `glyphWidths` must outlive the font.
    ImageFont(const juce::File& file, int firstCharacter, std::span<const int> glyphWidths);

    /// A code outside the font gives its first or its last glyph.
    int getGlyphIndex(int code) const { return std::clamp(code - firstChar, 0, glyphCount - 1); }

    int getCharWidth(int code) const { return widths[getGlyphIndex(code)] + spacing; }
    int getStringWidth(std::string_view text) const;
    int getHeight() const { return height; }

    /// From the top-left corner.
    void drawChar(juce::Graphics& g, int x, int y, int code) const;
    void drawText(juce::Graphics& g, int x, int y, std::string_view text) const;

private:
    const juce::Image image;
    const int firstChar, glyphCount;
    const int spacing = 0; ///< Pixels after each glyph.
    const int height;
    const std::span<const int> widths;
    std::vector<int> xOffsets;
};
