#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdio>
#include <span>

/// Integer samples of 8 to 32 bits, or floats of 32 or 64.
struct WavFormat
{
    int bytesPerFrame() const { return channels * bytesPerSample; }

    int channels = 0;
    juce::uint32 sampleRate = 0;
    int bytesPerSample = 0;
    bool isFloat = false;
};

/// A WAV file that can be copied with nothing changed but its samples. Going through JUCE's reader and writer would
/// lose some formats, most metadata, and the last bit of integer samples.
class WavFile
{
public:
    using Process = std::function<void(juce::AudioBuffer<float>& block)>;

    /// Reads the header.
    juce::Result open(const juce::File& file);

    /// Streams the whole file to `destination`, the samples by way of `process`, and closes it.
    /// The result is that of reading; a failure to write shows on `destination`.
    juce::Result copyProcessed(std::FILE* destination, int blockSize, const Process& process);

    WavFormat format;
    juce::int64 numFrames = 0;
    juce::int64 clippedSamples = 0;

private:
    juce::Result readFormat(juce::uint32 size);
    juce::Result startData(juce::uint32 size);
    void processSamples(std::span<juce::uint8> bytes, const Process& process);

    std::unique_ptr<juce::FileInputStream> stream;
    juce::int64 dataStart = 0;
};
