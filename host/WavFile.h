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

/// A WAV file that can be copied with nothing changed but its samples, and no PEAK chunk to misstate them. Going
/// through JUCE's reader and writer would lose some formats, most metadata, and the last bit of integer samples.
class WavFile
{
public:
    /// Returns false to stop the copy.
    using Process = std::function<bool(juce::AudioBuffer<float>& block)>;

    /// Reads the header, and checks that it accounts for the whole file.
    juce::Result open(const juce::File& file);

    /// Streams the whole file to `destination`, the samples by way of `process`, and closes it.
    /// The result is that of reading; a failure to write shows on `destination`.
    juce::Result copyProcessed(std::FILE* destination, int blockSize, const Process& process);

    WavFormat format;
    juce::int64 numFrames = 0;
    juce::int64 clippedSamples = 0;

private:
    /// Bytes of the file that do not go to the copy as they are.
    struct Stretch
    {
        enum Kind
        {
            Samples,
            Dropped
        };

        Kind kind;
        juce::int64 start, end;
    };

    juce::Result readChunk();
    juce::Result readFormat(juce::uint32 size);
    juce::Result readData(juce::uint32 size);
    bool isAtAppendedTag();
    void writeRiffHeader(std::FILE* destination) const;
    bool processSamples(std::span<juce::uint8> bytes, const Process& process);

    std::unique_ptr<juce::FileInputStream> stream;
    juce::uint32 riffSize = 0;
    bool foundData = false;
    std::vector<Stretch> stretches; ///< In the order of the file.
};
