/*
 * Builds the short texts that identify the running build: product, version, plug-in format, word
 * size, platform and configuration. Most are settled at compile time; the plug-in format is asked
 * of the processor, since one binary's code can serve several wrappers. getProductInfoString joins
 * the pieces with single spaces.
 */
#include "plugin/ProductInfo.h"

#include "engine/support/Text.h"
#include "plugin/PluginPresetInfo.h"

namespace
{
constexpr bool Is64Bit = sizeof(void*) == 8;
constexpr auto WordSize = Is64Bit ? "64-bit" : "32-bit";
constexpr auto Architecture = Is64Bit ? "x86-64" : "x86";
} // namespace

const char* getWrapperTypeName(const juce::AudioProcessor& processor)
{
    switch (processor.wrapperType)
    {
    case juce::AudioProcessor::wrapperType_VST:
        return "VST";
    case juce::AudioProcessor::wrapperType_VST3:
        return "VST3";
    case juce::AudioProcessor::wrapperType_AudioUnit:
        return "AU";
    case juce::AudioProcessor::wrapperType_AAX:
        return "AAX";
    case juce::AudioProcessor::wrapperType_Standalone:
        return "Standalone";
    default:
        return "unknown";
    }
}

juce::String getProductInfoString(const juce::AudioProcessor& processor)
{
    ShortText version;
    // The version is stored times 100, so 107 becomes 1.07 and prints as "v1.07". The cast comes
    // before the division, which would otherwise drop the decimals.
    FormatNumber(version, "v%.02f", static_cast<float>(pluginPresetInfo.productIdentity->version) / 100);

    const char* const words[] = { pluginPresetInfo.plugName, version.data(), getWrapperTypeName(processor), WordSize,
                                  Architecture };
    return juce::StringArray(words, std::size(words)).joinIntoString(" ");
}

const char* getBuildDateString()
{
    // Both macros are filled in when this source is compiled, so a build that does not recompile
    // it keeps the earlier time.
    return __DATE__ " " __TIME__;
}

const char* getPlatformName()
{
#if JUCE_WINDOWS
    return "Windows";
#elif JUCE_MAC
    return "macOS";
#else
    return "Linux";
#endif
}

juce::String getBuildConfigString()
{
#if JUCE_DEBUG
    return juce::String("Debug ") + WordSize;
#else
    return juce::String("Release ") + WordSize;
#endif
}
