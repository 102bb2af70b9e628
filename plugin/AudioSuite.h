#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/// Whether an AAX host runs this processor offline. Only the AAX SDK can tell JUCE that. Without the SDK the one host
/// that gives a processor the AAX type is our own, and it marks its instances as not running in real time.
inline bool isInAudioSuite(juce::AudioProcessor& processor)
{
#if JucePlugin_Build_AAX
    if (juce::PluginHostType::getPluginLoadedAs() == juce::AudioProcessor::wrapperType_AAX)
        return juce::PluginHostType::isInAAXAudioSuite(processor);
#endif
    return processor.wrapperType == juce::AudioProcessor::wrapperType_AAX && processor.isNonRealtime();
}
