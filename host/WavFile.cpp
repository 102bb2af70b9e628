#include "host/WavFile.h"

#include <bit>

using juce::Result;

namespace
{
enum FormatTag
{
    IntegerTag = 1,
    FloatTag = 3,
    ExtensibleTag = 0xfffe
};

constexpr juce::uint32 ShortestFormatChunk = 16, LongestFormatChunk = 1024;
constexpr int SubFormatOffset = 24;
constexpr juce::uint32 UnknownLength = 0xffffffff; // Left by a writer that could not seek back.
constexpr double FullScale64 = 0x1p63;

bool readsAs(juce::InputStream& stream, std::string_view id)
{
    char bytes[4]{};
    stream.read(bytes, sizeof bytes);
    return std::string_view(bytes, sizeof bytes) == id;
}

float decode(const juce::uint8* bytes, const WavFormat& format)
{
    juce::uint64 word = 0; // The sample, at the top.
    for (int i = 0; i < format.bytesPerSample; ++i)
        word = word >> 8 | juce::uint64{ bytes[i] } << 56;

    if (format.isFloat)
        return format.bytesPerSample == 4 ? std::bit_cast<float>(static_cast<juce::uint32>(word >> 32))
                                          : static_cast<float>(std::bit_cast<double>(word));
    if (format.bytesPerSample == 1)
        word ^= 1ull << 63; // Only 8-bit samples are unsigned.
    return static_cast<float>(static_cast<double>(static_cast<juce::int64>(word)) / FullScale64);
}

/// Beyond full scale, an integer sample stays at its largest value.
void encode(float sample, const WavFormat& format, juce::uint8* bytes)
{
    juce::uint64 word = 0; // The sample, at the bottom.
    if (format.isFloat)
        word = format.bytesPerSample == 4 ? std::bit_cast<juce::uint32>(sample)
                                          : std::bit_cast<juce::uint64>(double{ sample });
    else
    {
        const double fullScale = std::ldexp(1.0, 8 * format.bytesPerSample - 1);
        const double limited = std::clamp(std::round(sample * fullScale), -fullScale, fullScale - 1);
        word = static_cast<juce::int64>(format.bytesPerSample == 1 ? limited + fullScale : limited);
    }

    for (int i = 0; i < format.bytesPerSample; ++i)
        bytes[i] = static_cast<juce::uint8>(word >> 8 * i);
}
} // namespace

Result WavFile::open(const juce::File& file)
{
    stream = std::make_unique<juce::FileInputStream>(file);
    if (stream->failedToOpen())
        return stream->getStatus();

    const bool isRiff = readsAs(*stream, "RIFF");
    stream->readInt();
    if (!isRiff || !readsAs(*stream, "WAVE"))
        return Result::fail("Not a WAV file");

    for (char id[4]; stream->read(id, sizeof id) == sizeof id;)
    {
        const std::string_view name(id, sizeof id);
        const auto size = static_cast<juce::uint32>(stream->readInt());
        const juce::int64 next = stream->getPosition() + size + size % 2;

        if (name == "data" && format.channels > 0)
            return startData(size);
        if (name == "fmt ")
            if (const Result result = readFormat(size); result.failed())
                return result;
        if (!stream->setPosition(next))
            break;
    }
    return Result::fail("The file holds no audio");
}

Result WavFile::readFormat(juce::uint32 size)
{
    juce::MemoryBlock chunk;
    if (size < ShortestFormatChunk || size > LongestFormatChunk || stream->readIntoMemoryBlock(chunk, size) != size)
        return Result::fail("The file's header is damaged");

    juce::MemoryInputStream fields(chunk, false);
    const auto readWord = [&] { return static_cast<juce::uint16>(fields.readShort()); };
    int tag = readWord();
    format.channels = readWord();
    format.sampleRate = static_cast<juce::uint32>(fields.readInt());
    fields.readInt(); // Bytes per second.
    const int bytesPerFrame = readWord();
    format.bytesPerSample = (readWord() + 7) / 8;
    if (tag == ExtensibleTag && fields.setPosition(SubFormatOffset))
        tag = readWord();

    const int width = format.bytesPerSample;
    format.isFloat = tag == FloatTag;
    if (format.isFloat ? width != 4 && width != 8 : tag != IntegerTag || width < 1 || width > 4)
        return Result::fail("The samples are neither plain integers nor floats");
    if (format.channels == 0 || format.sampleRate == 0 || bytesPerFrame != format.bytesPerFrame())
        return Result::fail("The file's header is damaged");
    return Result::ok();
}

Result WavFile::startData(juce::uint32 size)
{
    const juce::int64 present = stream->getNumBytesRemaining();
    if (size != UnknownLength && size > present)
        return Result::fail("The file is cut short");
    if (size == 0 && present > 0)
        return Result::fail("The file's header was never finished");

    dataStart = stream->getPosition();
    numFrames = std::min<juce::int64>(size, present) / format.bytesPerFrame();
    return Result::ok();
}

Result WavFile::copyProcessed(std::FILE* destination, int blockSize, const Process& process)
{
    constexpr int BytesAtATime = 1 << 16;
    const juce::int64 dataSize = numFrames * format.bytesPerFrame();
    const juce::int64 restSize = stream->getTotalLength() - dataStart - dataSize;

    // Moves `size` bytes in pieces. A write that fails ends it, and shows on the destination.
    const auto copy = [&](juce::int64 size, int pieceSize, bool isAudio) {
        for (std::vector<juce::uint8> piece; size > 0 && !std::ferror(destination); size -= std::ssize(piece))
        {
            piece.resize(std::min<juce::int64>(size, pieceSize));
            if (stream->read(piece.data(), static_cast<int>(piece.size())) != std::ssize(piece))
                return false;
            if (isAudio)
                processSamples(piece, process);
            std::fwrite(piece.data(), 1, piece.size(), destination);
        }
        return true;
    };

    stream->setPosition(0);
    const bool complete = copy(dataStart, BytesAtATime, false) &&
                          copy(dataSize, blockSize * format.bytesPerFrame(), true) &&
                          copy(restSize, BytesAtATime, false);
    stream.reset(); // Windows renames nothing over an open file.
    return complete ? Result::ok() : Result::fail("The file is cut short");
}

void WavFile::processSamples(std::span<juce::uint8> bytes, const Process& process)
{
    juce::AudioBuffer<float> block(format.channels, static_cast<int>(bytes.size()) / format.bytesPerFrame());
    const auto forEachSample = [&](auto action) {
        juce::uint8* stored = bytes.data();
        for (int i = 0; i < block.getNumSamples(); ++i)
            for (int channel = 0; channel < format.channels; ++channel, stored += format.bytesPerSample)
                action(*block.getWritePointer(channel, i), stored);
    };

    forEachSample([this](float& sample, const juce::uint8* stored) { sample = decode(stored, format); });
    process(block);
    forEachSample([this](float sample, juce::uint8* stored) {
        clippedSamples += !format.isFloat && std::abs(sample) > 1;
        encode(sample, format, stored);
    });
}
