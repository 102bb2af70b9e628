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

juce::int64 padded(juce::int64 size)
{
    return size + size % 2;
}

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
} // namespace

Result WavReader::open(const juce::File& file)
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
        const juce::int64 next = stream->getPosition() + padded(size);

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

Result WavReader::readFormat(juce::uint32 size)
{
    format.chunk.reset();
    if (size < ShortestFormatChunk || size > LongestFormatChunk ||
        stream->readIntoMemoryBlock(format.chunk, size) != size)
        return Result::fail("The file's header is damaged");

    juce::MemoryInputStream fields(format.chunk, false);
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

Result WavReader::startData(juce::uint32 size)
{
    const juce::int64 present = stream->getNumBytesRemaining();
    if (size != UnknownLength && size > present)
        return Result::fail("The file is cut short");

    numFrames = std::min<juce::int64>(size, present) / format.bytesPerFrame();
    return Result::ok();
}

Result WavReader::read(juce::AudioBuffer<float>& buffer)
{
    const int size = buffer.getNumSamples() * format.bytesPerFrame();
    bytes.ensureSize(static_cast<std::size_t>(size));
    if (stream->read(bytes.getData(), size) != size)
        return Result::fail("The file is cut short");

    const auto* sample = static_cast<const juce::uint8*>(bytes.getData());
    for (int i = 0; i < buffer.getNumSamples(); ++i)
        for (int channel = 0; channel < format.channels; ++channel, sample += format.bytesPerSample)
            buffer.setSample(channel, i, decode(sample, format));
    return Result::ok();
}

WavWriter::WavWriter(std::FILE* destination, const WavFormat& sampleFormat, juce::int64 numFrames)
    : file(destination), format(sampleFormat), dataSize(numFrames * sampleFormat.bytesPerFrame())
{
    constexpr int ChunkHeaderSize = 8, FormTypeSize = 4;
    const auto formatSize = static_cast<juce::int64>(format.chunk.getSize());
    const auto startChunk = [this](const char* id, juce::int64 size) {
        bytes << id;
        bytes.writeInt(static_cast<int>(size));
    };

    startChunk("RIFF", FormTypeSize + ChunkHeaderSize + padded(formatSize) + ChunkHeaderSize + padded(dataSize));
    bytes << "WAVE";
    startChunk("fmt ", formatSize);
    bytes << format.chunk;
    bytes.writeRepeatedByte(0, formatSize % 2);
    startChunk("data", dataSize);
    send();
}

void WavWriter::write(const juce::AudioBuffer<float>& buffer)
{
    for (int i = 0; i < buffer.getNumSamples(); ++i)
        for (int channel = 0; channel < format.channels; ++channel)
            encode(buffer.getSample(channel, i));
    send();
}

void WavWriter::finish()
{
    bytes.writeRepeatedByte(0, dataSize % 2);
    send();
}

void WavWriter::encode(float sample)
{
    if (format.isFloat)
    {
        format.bytesPerSample == 4 ? bytes.writeFloat(sample) : bytes.writeDouble(sample);
        return;
    }

    const double fullScale = std::ldexp(1.0, 8 * format.bytesPerSample - 1);
    const double limited = std::clamp(std::round(sample * fullScale), -fullScale, fullScale - 1);
    clippedSamples += std::abs(sample) > 1;

    const auto word = static_cast<juce::int64>(format.bytesPerSample == 1 ? limited + fullScale : limited);
    for (int i = 0; i < format.bytesPerSample; ++i)
        bytes.writeByte(static_cast<char>(word >> 8 * i));
}

void WavWriter::send()
{
    std::fwrite(bytes.getData(), 1, bytes.getDataSize(), file);
    bytes.reset();
}
