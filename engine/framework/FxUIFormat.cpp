/*
 * Turns a plain value into text through a format's function pointers, with the printf pattern and
 * the unit string as the fallback. The display text is assembled from the value and units
 * functions, so an override of either shows there too unless wholeText replaces both.
 */
#include "engine/framework/FxUIFormat.h"

void FxUIFormatValueText(const FxUIFormat& format, float value, ShortText& out)
{
    if (format.valueText)
        format.valueText(format, value, out);
    else
        FormatNumber(out, format.printf, value);
}

void FxUIFormatUnitsText(const FxUIFormat& format, float value, ShortText& out)
{
    if (format.unitsText)
        format.unitsText(format, value, out);
    else
        CopyText(out, format.units);
}

void FxUIFormatDisplayText(const FxUIFormat& format, float value, ShortText& out)
{
    if (format.wholeText)
        return format.wholeText(format, value, out);

    ShortText units{};
    FxUIFormatValueText(format, value, out);
    FxUIFormatUnitsText(format, value, units);
    // Units that come out empty must not leave a trailing blank.
    if (units.front() != '\0')
    {
        AppendText(out, " ");
        AppendText(out, units.data());
    }
}

void OnOffValueText(const FxUIFormat&, float value, std::span<char> out)
{
    CopyText(out, value >= 0.5f ? "On" : "Off");
}

float OnOffParse(const FxUIFormat&, const char* text)
{
    // Any other text, "1" and "yes" included, reads as 0.
    return EqualsIgnoringCase(text, "ON") ? 1 : 0;
}

void DriveValueText(const FxUIFormat&, float value, std::span<char> out)
{
    FormatNumber(out, "%.1f", value);
}
