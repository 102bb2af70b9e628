/*
 * Finds the audio in a WAV file and writes a copy with processed samples. open walks the chunks
 * and notes in `stretches`, in file order, the parts that need care: samples to process and chunks
 * to drop. copyProcessed then goes through the same stream and copies what lies between them byte
 * for byte. It closes the stream at the end, so each copy needs its own open.
 */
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
constexpr int IdSize = 4, ChunkHeaderSize = 8;

// Left by writers that could not seek back. sox rounds its one down to whole frames.
constexpr juce::uint32 UnknownLength = 0xffffffff, SoxUnknownLength = 0x7ffff000;

constexpr double FullScale64 = 0x1p63;

// A read that falls short leaves zeros in the ID, which then matches no known chunk and fails
// isChunkId.
std::string readId(juce::InputStream& stream)
{
    std::string id(IdSize, '\0');
    stream.read(id.data(), IdSize);
    return id;
}

bool isChunkId(std::string_view id)
{
    return std::ranges::all_of(id, [](char c) { return c >= ' ' && c <= '~'; });
}

float decode(const juce::uint8* bytes, const WavFormat& format)
{
    juce::uint64 word = 0; // The sample, at the top.
    // Each byte enters at the top and pushes the earlier ones down, so the last and most
    // significant ends up highest at any width. The 16-bit sample 00 40 puts 0x4000 in the top
    // bits, which the division below turns into 0.5.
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
        // At 16 bits fullScale is 32768, so a sample of 1.0 is held at 32767, while -1.0 fits
        // exactly.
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

    const bool isRiff = readId(*stream) == "RIFF";
    riffSize = static_cast<juce::uint32>(stream->readInt());
    if (!isRiff || readId(*stream) != "WAVE")
        return Result::fail("Not a WAV file");

    // Once the audio is found, a tag ends the walk. copyProcessed still copies it, since it runs
    // to the end of the file.
    while (!stream->isExhausted() && !(foundData && isAtAppendedTag()))
        if (const Result result = readChunk(); result.failed())
            return result;
    return foundData ? Result::ok() : Result::fail("The file holds no audio");
}

/// Tagging programs put these behind the last chunk.
bool WavFile::isAtAppendedTag()
{
    constexpr int OldTagSize = 128;
    const juce::int64 start = stream->getPosition();
    const std::string id = readId(*stream);
    stream->setPosition(start);
    return id.starts_with("ID3") || (id.starts_with("TAG") && stream->getNumBytesRemaining() == OldTagSize);
}

Result WavFile::readChunk()
{
    const juce::int64 start = stream->getPosition(), room = stream->getNumBytesRemaining() - ChunkHeaderSize;
    const std::string id = readId(*stream);
    const auto size = static_cast<juce::uint32>(stream->readInt());
    // Includes the byte that pads an odd size: a chunk of 5 bytes at 36 ends at 36 + 8 + 5 + 1 =
    // 50. The limit allows for a last chunk without its padding.
    const juce::int64 end = std::min(start + ChunkHeaderSize + size + size % 2, stream->getTotalLength());

    // What follows the audio and is no chunk is more audio, which would be copied dry.
    if (foundData && (size > room || !isChunkId(id)))
        return Result::fail("The file's header was never finished: there is more audio than it says");
    // Comes before the size check below, because a streamed file has a placeholder here that is
    // larger than the file.
    if (id == "data" && !foundData && format.channels > 0 && room >= 0)
        return readData(size);
    if (size > room)
        return Result::fail("The file is cut short");

    // Its stored peaks would not describe the processed samples.
    if (id == "PEAK")
        stretches.push_back({ Stretch::Dropped, start, end });
    // A format chunk behind the audio is passed over, as the frames were already counted with the
    // earlier one.
    const Result result = id == "fmt " && !foundData ? readFormat(size) : Result::ok();
    stream->setPosition(end);
    return result;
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
    // Rounded up to whole bytes: 12 bits take 2, and 20 bits take 3.
    format.bytesPerSample = (readWord() + 7) / 8;
    // The extensible format keeps the real tag in the first two bytes of its sub-format.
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

Result WavFile::readData(juce::uint32 size)
{
    const int frameSize = format.bytesPerFrame();
    // Compared in whole frames, to match a length that was rounded down: with frames of 6 bytes,
    // 2147479548 and SoxUnknownLength, 2147479552, both give 357913258.
    const bool isStreamed = size == UnknownLength || size / frameSize == SoxUnknownLength / frameSize;
    const juce::int64 start = stream->getPosition(), present = stream->getNumBytesRemaining();
    const juce::int64 length = isStreamed ? present : size;
    if (length > present)
        return Result::fail("The file is cut short");

    foundData = true;
    // Bytes of an unfinished last frame stay outside the stretch and are copied unprocessed: 1002
    // bytes in frames of 4 give 250 frames and 2 such bytes.
    numFrames = length / frameSize;
    stretches.push_back({ Stretch::Samples, start, start + numFrames * frameSize });
    stream->setPosition(start + length + length % 2);
    return Result::ok();
}

void WavFile::writeRiffHeader(std::FILE* destination) const
{
    // Dropped chunks leave the total, header and padding included: 1032 less a stretch of 32 is
    // 1000. An unknown length is no count, and stays as it is.
    juce::uint32 size = riffSize;
    for (const auto& [kind, start, end] : stretches)
        if (kind == Stretch::Dropped && riffSize != UnknownLength)
            size -= static_cast<juce::uint32>(end - start);

    size = juce::ByteOrder::swapIfBigEndian(size);
    std::fputs("RIFF", destination);
    std::fwrite(&size, sizeof size, 1, destination);
}

Result WavFile::copyProcessed(std::FILE* destination, int blockSize, const Process& process)
{
    constexpr int BytesAtATime = 1 << 16;
    Result result = Result::ok();

    // In pieces, and nothing after a failure. A write that fails shows on the destination.
    const auto copyUpTo = [&](juce::int64 end, bool isAudio) {
        const int pieceSize = isAudio ? blockSize * format.bytesPerFrame() : BytesAtATime;
        for (std::vector<juce::uint8> piece;
             result.wasOk() && !std::ferror(destination) && stream->getPosition() < end;)
        {
            piece.resize(std::min<juce::int64>(end - stream->getPosition(), pieceSize));
            if (stream->read(piece.data(), static_cast<int>(piece.size())) != std::ssize(piece))
                result = Result::fail("The file is cut short");
            else if (isAudio && !processSamples(piece, process))
                result = Result::fail("Stopped");
            else
                std::fwrite(piece.data(), 1, piece.size(), destination);
        }
    };

    writeRiffHeader(destination);
    // writeRiffHeader has replaced the first 8 bytes, so the copy goes on from "WAVE".
    stream->setPosition(ChunkHeaderSize);
    for (const auto& [kind, start, end] : stretches)
    {
        copyUpTo(start, false);
        if (kind == Stretch::Samples)
            copyUpTo(end, true);
        // Skips a dropped stretch; after copied samples the stream is already there.
        stream->setPosition(end);
    }
    copyUpTo(stream->getTotalLength(), false);

    stream.reset(); // Windows renames nothing over an open file.
    return result;
}

// Decodes the interleaved bytes into one buffer per channel, and encodes the result over the same
// bytes. When `process` returns false they are left as they were, and copyProcessed does not write
// them.
bool WavFile::processSamples(std::span<juce::uint8> bytes, const Process& process)
{
    juce::AudioBuffer<float> block(format.channels, static_cast<int>(bytes.size()) / format.bytesPerFrame());
    const auto forEachSample = [&](auto action) {
        juce::uint8* stored = bytes.data();
        for (int i = 0; i < block.getNumSamples(); ++i)
            for (int channel = 0; channel < format.channels; ++channel, stored += format.bytesPerSample)
                action(*block.getWritePointer(channel, i), stored);
    };

    forEachSample([this](float& sample, const juce::uint8* stored) { sample = decode(stored, format); });
    if (!process(block))
        return false;

    forEachSample([this](float sample, juce::uint8* stored) {
        // A sample of exactly 1.0 is stored one step lower but not counted. Float formats hold
        // values beyond 1, so nothing clips there.
        clippedSamples += !format.isFloat && std::abs(sample) > 1;
        encode(sample, format, stored);
    });
    return true;
}
