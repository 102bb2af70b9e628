#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/// Stands in for an AAX host's offline (AudioSuite) use of the plug-in: it creates an instance, types values into its
/// parameters and streams a file through it. It needs no display and no sound card.
class OfflineHost
{
public:
    OfflineHost();

    /// "Out Gain=-3 dB". The case of the name does not matter.
    juce::Result applySetting(const juce::String& assignment);

    /// "Enable=On, Drive=5.0, ..."
    juce::String describeSettings() const;

    /// After a failure, a file that was at `output` is as it was. `output` may be `input`.
    juce::Result render(const juce::File& input, const juce::File& output);

    std::function<void(double fraction)> onProgress;
    juce::int64 clippedSamples = 0; ///< Of the last render.

private:
    juce::Result prepare(int channels, double sampleRate);

    std::unique_ptr<juce::AudioProcessor> processor;
};
