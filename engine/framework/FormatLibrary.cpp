#include "engine/framework/FormatLibrary.h"

#include "engine/support/TextScanner.h"

#include <algorithm>
#include <cstring>

namespace
{
using Names = std::span<const std::string_view>;

constexpr std::string_view BypassStates[] = { "Off", "Bypass", "On" };
constexpr std::string_view FilterTypes[] = { "P-metric", "Lo Shelf", "Hi Shelf", "Vint LS", "Vint HS", "Lopass",
                                             "Hipass",   "Notch",    "Bandp",    "Res LS",  "Res HS" };
constexpr std::string_view StereoWidths[] = { "mono", "stereo", "max" }; // At 0, 0.5 and 1.
constexpr float WidestPercent = 200;
constexpr float LowestHertz = 20; // A smaller number typed as a frequency means kilohertz.

/// The index of `text` among `names`, or 0.
float IndexOfName(Names names, std::string_view text)
{
    const auto found = std::ranges::find_if(names, [text](auto name) { return EqualsIgnoringCase(name, text); });
    return found == names.end() ? 0 : static_cast<float>(found - names.begin());
}

struct Quantity
{
    float number = 0;
    char suffix = '\0'; ///< The first character after the number and its blanks.
};

Quantity ScanQuantity(const char* text)
{
    TextScanner scanner;
    float number = 0;
    if (!ScanNumber(scanner, text, number))
        return {};
    ScanSpan(scanner, text, Blanks);
    return { number, *text };
}

void TimeText(const FxUIFormat&, float ms, std::span<char> out)
{
    FormatNumber(out, ms < 1 ? "%.2f ms" : ms < 10 ? "%.1f ms" : "%.0f ms", ms);
}

float TimeParse(const FxUIFormat&, const char* text)
{
    const auto [number, suffix] = ScanQuantity(text);
    return suffix == 's' || suffix == 'S' ? number * 1000 : number;
}

void BypassStateText(const FxUIFormat&, float value, std::span<char> out)
{
    CopyText(out, BypassStates[value >= 1 && value < 3 ? static_cast<int>(value) : 0]);
}

float BypassStateParse(const FxUIFormat&, const char* text)
{
    return IndexOfName(BypassStates, text);
}

void FrequencyText(const FxUIFormat&, float hertz, std::span<char> out)
{
    if (hertz < 1000)
        FormatNumber(out, "%.0f Hz", hertz);
    else
        FormatNumber(out, hertz < 10000 ? "%.2f kHz" : "%.1f kHz", hertz / 1000);
}

float FrequencyParse(const FxUIFormat&, const char* text)
{
    const auto [number, suffix] = ScanQuantity(text);
    return number < LowestHertz || suffix == 'k' || suffix == 'K' ? number * 1000 : number;
}

template <int Factor>
void ScaledText(const FxUIFormat& format, float value, std::span<char> out)
{
    FormatNumber(out, format.printf, value * Factor);
}

template <int Factor>
float ScaledParse(const FxUIFormat&, const char* text)
{
    return ScanQuantity(text).number / Factor;
}

void RateText(const FxUIFormat&, float hertz, std::span<char> out)
{
    FormatNumber(out, hertz < 9.995f ? "%.2f" : hertz < 99.95f ? "%.1f" : "%.0f", hertz);
}

void FineRateText(const FxUIFormat&, float hertz, std::span<char> out)
{
    const char* fiveDigits = hertz < 9.99995f   ? "%.4f"
                             : hertz < 99.9995f ? "%.3f"
                             : hertz < 999.995f ? "%.2f"
                             : hertz < 9999.95f ? "%.1f"
                                                : "%.0f";
    FormatNumber(out, fiveDigits, hertz);
}

float AttenuationParse(const FxUIFormat&, const char* text)
{
    const float number = ScanQuantity(text).number;
    return number > 0 ? -number : number;
}

void UnitsFirstText(const FxUIFormat& format, float value, std::span<char> out)
{
    ShortText number;
    FormatNumber(number, format.printf, value);
    CopyText(out, format.units);
    AppendText(out, number.data());
}

float RatioParse(const FxUIFormat&, const char* text)
{
    const char* colon = std::strchr(text, ':');
    const float number = ScanQuantity(colon ? colon + 1 : text).number;
    return number > 0 && number < 1 ? 1 / number : number;
}

void FilterTypeText(const FxUIFormat&, float value, std::span<char> out)
{
    constexpr float Last = std::size(FilterTypes) - 1;
    CopyText(out, FilterTypes[value > 0 ? static_cast<int>(std::min(value, Last)) : 0]);
}

float FilterTypeParse(const FxUIFormat&, const char* text)
{
    return IndexOfName(FilterTypes, text);
}

void StereoWidthText(const FxUIFormat&, float value, std::span<char> out)
{
    if (value == 0 || value == 0.5f || value == 1)
        CopyText(out, StereoWidths[static_cast<int>(2 * value)]);
    else
        FormatNumber(out, "%.0f%%", value * WidestPercent);
}

float StereoWidthParse(const FxUIFormat&, const char* text)
{
    if (IsIdentifier(text))
        return IndexOfName(StereoWidths, text) / 2;
    return std::clamp(ScanQuantity(text).number, 0.0f, WidestPercent) / WidestPercent;
}

/// In the order of LibraryFormat.
constexpr FxUIFormat Formats[] = {
    { .wholeText = TimeText, .parse = TimeParse, .units = "ms", .printf = "%.0f" },
    { .valueText = BypassStateText, .parse = BypassStateParse },
    { .wholeText = FrequencyText, .parse = FrequencyParse, .units = "Hz", .printf = "%.0f" },
    { .units = "sec", .printf = "%.1f" },
    { .valueText = ScaledText<100>, .parse = ScaledParse<100>, .units = "%", .printf = "%.0f" },
    { .valueText = RateText, .units = "Hz", .printf = "%.3f" },
    { .parse = AttenuationParse, .units = "dB", .printf = "%.1f" },
    { .wholeText = UnitsFirstText, .units = "x", .printf = "%.2f" },
    { .units = "sec", .printf = "%.3f" },
    { .printf = "%.0f" },
    { .printf = "%.3f" },
    { .parse = RatioParse, .printf = "1:%.1f" },
    { .units = "oct", .printf = "%.3f" },
    { .units = "cents", .printf = "%.1f" },
    { .valueText = FilterTypeText, .parse = FilterTypeParse },
    { .printf = "%.1f:1" },
    { .valueText = ScaledText<1000>, .parse = ScaledParse<1000>, .units = "ms", .printf = "%.0f" },
    { .units = "%", .printf = "%.0f" },
    { .parse = TimeParse, .units = "ms", .printf = "%.0f" },
    { .valueText = StereoWidthText, .parse = StereoWidthParse, .printf = "%.0f" },
    { .units = "deg", .printf = "%.0f" },
    { .valueText = FineRateText, .units = "Hz", .printf = "%.3f" },
};

static_assert(std::size(Formats) == static_cast<std::size_t>(LibraryFormat::Count));
} // namespace

const FxUIFormat& GetLibraryFormat(LibraryFormat which)
{
    return Formats[static_cast<int>(which)];
}
