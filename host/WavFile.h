#pragma once

// WAV files, streamed. JUCE's writer cannot make every format that a file may come in, and does not give integer
// samples back exactly; here the output gets the input's format chunk as it is.

#include <juce_audio_basics/juce_audio_basics.h>

#include <cstdio>

struct WavFormat
{
    int bytesPerFrame() const { return channels * bytesPerSample; }

    int channels = 0;
    juce::uint32 sampleRate = 0;
    int bytesPerSample = 0;
    bool isFloat = false;
    juce::MemoryBlock chunk; ///< The body of the format chunk.
};

/// Reads integer samples of 8 to 32 bits, and floats of 32 or 64.
class WavReader
{
public:
    /// Reads up to the first sample.
    juce::Result open(const juce::File& file);

    /// Fills the whole buffer, which has the file's channels.
    juce::Result read(juce::AudioBuffer<float>& buffer);

    void close() { stream.reset(); }

    WavFormat format;
    juce::int64 numFrames = 0;

private:
    juce::Result readFormat(juce::uint32 size);
    juce::Result startData(juce::uint32 size);

    std::unique_ptr<juce::FileInputStream> stream;
    juce::MemoryBlock bytes;
};

/// Writes a file whose length is known from the start. Errors show on the stream.
class WavWriter
{
public:
    WavWriter(std::FILE* destination, const WavFormat& sampleFormat, juce::int64 numFrames);

    void write(const juce::AudioBuffer<float>& buffer);
    void finish();

    juce::int64 clippedSamples = 0;

private:
    void encode(float sample);
    void send();

    std::FILE* file;
    const WavFormat& format;
    const juce::int64 dataSize;
    juce::MemoryOutputStream bytes;
};
