#pragma once

#include "gui/widgets/ImageFont.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>

/// One line of text in a bitmap font, on a transparent ground.
class HvStaticText : public juce::Component, public juce::SettableTooltipClient
{
public:
    enum Alignment
    {
        AlignStart, ///< Left, or top.
        AlignCentre,
        AlignEnd
    };

    explicit HvStaticText(const ImageFont& textFont) : font(textFont) {}

    void setText(std::string_view newText);
    const std::string& getText() const { return text; }
    int getTextWidth() const { return font.getStringWidth(text); }

    /// What is painted: with `truncate`, a text that is too wide ends in "...".
    std::string getShownText() const;

    void setHorizontalAlignment(Alignment alignment);
    void setVerticalAlignment(Alignment alignment);

    void paint(juce::Graphics& g) override;

    bool truncate = false;

protected:
    /// The top-left corner of a text of that width.
    juce::Point<int> getOrigin(int textWidth) const;

    const ImageFont& font;

private:
    std::string text;
    Alignment horizontalAlignment = AlignCentre, verticalAlignment = AlignCentre;
};
