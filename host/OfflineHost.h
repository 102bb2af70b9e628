#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

/// Stands in for an AAX host's offline (AudioSuite) use of the plug-in: it creates an instance, types values into its
/// parameters and streams a file through it. It needs no display and no sound card.
class OfflineHost
{
public:
    OfflineHost();

    /// "Out Gain=-3 dB". Case does not matter. Text that is not exactly a value of the parameter is refused.
    juce::Result applySetting(const juce::String& assignment);

    /// "Enable=On, Drive=5.0, ..."
    juce::String describeSettings() const;

    /// The paths mean what they mean to the system, and may be the same. After a failure, `output` is as it was.
    juce::Result render(const juce::String& input, const juce::String& output);

    std::function<void(double fraction)> onProgress;
    std::function<bool()> shouldStop = [] { return false; }; ///< Asked after every block.
    juce::int64 clippedSamples = 0;                          ///< Of the last render.

private:
    juce::Result prepare(int channels, double sampleRate);

    std::unique_ptr<juce::AudioProcessor> processor;
};
