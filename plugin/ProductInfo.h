#pragma once

// The texts by which a build names itself in the About box and the log.

#include <juce_audio_processors/juce_audio_processors.h>

const char* getWrapperTypeName(const juce::AudioProcessor& processor);

/// "Glowmere v1.07 VST3 64-bit x86-64"
juce::String getProductInfoString(const juce::AudioProcessor& processor);

/// "Mar  4 2026 09:30:00"
const char* getBuildDateString();

/// "Linux"
const char* getPlatformName();

/// "Release 64-bit"
juce::String getBuildConfigString();
