// Runs the built glowmere-render, and reads its files with JUCE's WAV reader.

#include "tests/helpers/PluginRig.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <csignal>

#include <spawn.h>
#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;

namespace
{
struct Outcome
{
    int status;
    std::string errors;
};

/// In the home folder, without a display.
Outcome render(const std::string& arguments)
{
    // The bare cd goes to HOME, where relative names in `arguments` are then looked up. The shell
    // parses `arguments` as they stand, so a caller must quote a value that holds a space, as in
    // 'Out Gain=12'.
    const int status = std::system(("cd && env -u DISPLAY '" RENDER_PROGRAM "' " + arguments + " >out 2>err").c_str());
    return { WEXITSTATUS(status), ReadFile(TestHome() / "err") };
}

// What the header made by `wav` claims. Nothing ties it to the data, so a test can state an
// impossible format, such as one with no channels.
struct Layout
{
    enum Encoding
    {
        Integer = 1,
        Float = 3
    };

    int channels = 1, rate = Rate, bits = 16;
    Encoding encoding = Integer;
};

// A 44-byte header, then `data` exactly as given. No pad byte follows an odd length, so a
// well-formed file needs data of even length.
std::string wav(Layout layout, const std::string& data)
{
    const int frameSize = layout.channels * layout.bits / 8, size = static_cast<int>(data.size());
    juce::MemoryOutputStream out;
    const auto numbers = [&out](std::initializer_list<int> list) {
        for (const int number : list)
            out.writeInt(number);
    };

    out << "RIFF";
    numbers({ 36 + size });
    out << "WAVEfmt ";
    // Two 16-bit fields share an int, the first in the low half, because writeInt stores the low
    // byte first: stereo float is 3 | 2 << 16, written as 03 00 02 00.
    numbers({ 16, layout.encoding | layout.channels << 16, layout.rate, layout.rate * frameSize,
              frameSize | layout.bits << 16 });
    out << "data";
    numbers({ size });
    return std::string(static_cast<const char*>(out.getData()), out.getDataSize()) + data;
}

/// A file of `wav` whose header tells another size for its data.
std::string claiming(std::uint32_t dataSize, std::string file)
{
    // The data size sits at byte 40 only while fmt and data follow each other directly, as `wav`
    // lays them out. The RIFF size at byte 4 stays as it was.
    return file.replace(40, 4, reinterpret_cast<const char*>(&dataSize), 4);
}

template <class Sample>
std::string bytesOf(const std::vector<Sample>& samples)
{
    return { reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample) };
}

Signal readLastChannel(const fs::path& path)
{
    // The reader takes over the released stream, and the final `true` has the stream deleted if no
    // reader can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader(
        juce::WavAudioFormat().createReaderFor(toFile(path).createInputStream().release(), true));
    const int length = static_cast<int>(reader->lengthInSamples), last = static_cast<int>(reader->numChannels) - 1;
    juce::AudioBuffer<float> buffer(last + 1, length);
    reader->read(&buffer, 0, length, 0, true, true);
    return { buffer.getReadPointer(last), buffer.getReadPointer(last) + length };
}
} // namespace

TEST(Render, RunsTheExampleThroughTheEngineInPlace)
{
    fs::copy_file(EXAMPLE_WAV, TestHome() / "a.wav");
    const Outcome outcome = render("a.wav a.wav --set drive=7.5 --set 'Out Gain=-3 dB' --set Fat=on --set Mid=+0db");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");

    EngineRig reference({ { Drive, 7.5f }, { OutGain, -3 }, { Fat, 1 } }, 1, 44100);
    // The untouched original is the reference's input, since a.wav now holds the output. The limit
    // is one step of 16-bit audio.
    EXPECT_LT(LargestDifference(readLastChannel(TestHome() / "a.wav"), reference.Run(readLastChannel(EXAMPLE_WAV))),
              1.0 / 32768);
}

TEST(Render, KeepsEverySampleFormatAndAllMetadata)
{
    // Bypassed, a file comes back the same if its samples fit a float.
    const Signal noise = Noise(1, 6000);
    std::vector<int> integers(noise.size());
    // Multiplying by 256 leaves the low byte empty, so even 32-bit samples have at most 24
    // significant bits, which a float holds exactly: 0.5 becomes 4194303 * 256.
    std::ranges::transform(noise, integers.begin(), [](float x) { return static_cast<int>(x * 0x7fffff) * 256; });

    for (const std::string& file : {
             // The same bytes serve as samples of each integer width. The bext chunk has an odd
             // size of 3 and a pad byte, and stands before fmt; cue follows the data. The RIFF
             // size counts neither, and must come back as it was. TAG and 125 spaces are 128 bytes
             // outside the chunk structure.
             wav({ 1, 8000, 8 }, bytesOf(integers)),
             wav({ 2, 44100, 16 }, bytesOf(integers)),
             wav({ 2, 96000, 24 }, bytesOf(integers)),
             wav({ 1, 192000, 32 }, bytesOf(integers)),
             wav({ 2, Rate, 32, Layout::Float }, bytesOf(noise)),
             wav({ 1, Rate, 64, Layout::Float }, bytesOf(std::vector<double>(noise.begin(), noise.end()))),
             wav({}, ""),
             wav({}, "1234").insert(12, "bext\3\0\0\0odd\0"s) + "cue \2\0\0\0ab"s,
             wav({}, "1234") + "TAG" + std::string(125, ' '),
         })
    {
        WriteFile(TestHome() / "in.wav", file);
        EXPECT_EQ(render("in.wav out.wav --set Enable=off").errors, "");
        EXPECT_TRUE(ReadFile(TestHome() / "out.wav") == file) << testing::PrintToString(file.substr(20, 16));
    }
}

TEST(Render, TakesAStreamedFileWhole)
{
    // Frames of 24-bit stereo take 6 bytes. Dividing 0x7ffff000 by 6 leaves 4, hence the
    // 0x7fffeffc below.
    const std::string file = wav({ 2, Rate, 24 }, bytesOf(Noise(1, 600)));
    WriteFile(TestHome() / "in.wav", file);
    render("in.wav out.wav");
    // The true size gives the reference; the claimed sizes must yield the same audio and come back
    // in the output's header.
    const std::string expected = ReadFile(TestHome() / "out.wav");

    // sox rounds its size down to whole frames.
    for (const std::uint32_t size : { 0xffffffffu, 0x7ffff000u, 0x7fffeffcu })
    {
        WriteFile(TestHome() / "in.wav", claiming(size, file));
        EXPECT_EQ(render("in.wav out.wav").errors, "");
        EXPECT_TRUE(ReadFile(TestHome() / "out.wav") == claiming(size, expected)) << size;
    }
}

TEST(Render, DropsThePeakChunk)
{
    // \20 is octal, so the chunk has 16 bytes of content and 24 in all. At byte 36 it stands
    // before the data chunk, at the end behind it.
    const std::string plain = wav({}, "1234"), peak = "PEAK\20\0\0\0"s + std::string(16, '\1');
    for (const std::size_t place : { std::size_t{ 36 }, plain.size() })
    {
        std::string file = std::string(plain).insert(place, peak);
        // The RIFF size grows from 40 to 64, which fits its lowest byte without a carry.
        file[4] += static_cast<char>(peak.size());
        WriteFile(TestHome() / "in.wav", file);
        render("in.wav out.wav --set Enable=off");
        EXPECT_EQ(ReadFile(TestHome() / "out.wav"), plain);
    }
}

TEST(Render, ReadsPathsAsTheSystemDoes)
{
    const fs::path take = TestHome() / "disk/song/take.wav";
    const std::string named = wav({}, "1234"), bystander = wav({}, "56");
    WriteFile(TestHome() / "take.wav", bystander);
    WriteFile(TestHome() / "in.wav", named);
    fs::create_directories(TestHome() / "disk/song/takes");
    // `takes` leads to disk/song/takes, so `..` behind it means disk/song. Shortening
    // takes/../take.wav as text would hit the bystander in the home folder instead. The target of
    // cur.wav likewise counts from the real folder of that link.
    fs::create_symlink("disk/song/takes", TestHome() / "takes");
    fs::create_symlink("../take.wav", TestHome() / "takes/cur.wav");

    for (const std::string path : { "takes/cur.wav", "takes/../take.wav" })
    {
        // Old content each time, so that the second path cannot pass on what the first one wrote.
        WriteFile(take, "old");
        render("in.wav " + path + " --set Enable=off");
        EXPECT_EQ(ReadFile(take), named) << path;
        render(path + " out.wav --set Enable=off");
        EXPECT_EQ(ReadFile(TestHome() / "out.wav"), named) << path;
        EXPECT_EQ(ReadFile(TestHome() / "take.wav"), bystander) << path;
    }
}

TEST(Render, LeavesNothingWhenItIsStopped)
{
    // Hours of silence that take no room.
    constexpr std::uint32_t Size = 2'000'000'000;
    std::string program = RENDER_PROGRAM, in = TestHome() / "in.wav", out = TestHome() / "out/out.wav";
    WriteFile(in, claiming(Size, wav({}, "")));
    // The file grows by a hole that reads as zeros: 1,000,000,000 samples of 16 bits, about 5.8
    // hours at 48 kHz, so that the signal arrives while the program is still at work.
    fs::resize_file(in, fs::file_size(in) + Size);

    for (const int signal : { SIGINT, SIGTERM, SIGHUP })
    {
        // An empty folder each time, because the loop below takes any entry as the sign that
        // writing has begun.
        fs::remove_all(TestHome() / "out");
        fs::create_directory(TestHome() / "out");
        std::signal(signal, SIG_DFL); // The program would inherit that it is ignored.
        char* const arguments[] = { program.data(), in.data(), out.data(), nullptr };
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ), 0);
        while (fs::is_empty(TestHome() / "out"))
        {
            // waitpid gives 0 while the child runs. A child that ended early fails the test here
            // instead of leaving the loop to spin.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0);
            juce::Thread::sleep(1);
        }

        int status = 0;
        kill(child, signal);
        waitpid(child, &status, 0);
        // The program must die of the signal itself, which its parent can see, and not exit with a
        // code of its own.
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_TRUE(fs::is_empty(TestHome() / "out")) << signal;
    }
}

TEST(Render, WarnsOnlyWhenAnIntegerFormatClips)
{
    const std::string loud = " out.wav --set Drive=0 --set 'Out Gain=12'";
    EXPECT_THAT(render("'" EXAMPLE_WAV "'" + loud).errors, HasSubstr("samples clipped"));

    // Float samples may exceed 1, so the same gain gives no warning, and the peak shows that
    // nothing was cut off.
    WriteFile(TestHome() / "float.wav", wav({ 1, Rate, 32, Layout::Float }, bytesOf(Sine(440, 0.5, 1000))));
    EXPECT_EQ(render("float.wav" + loud).errors, "");
    EXPECT_GT(Peak(readLastChannel(TestHome() / "out.wav")), 1.5);
}

TEST(Render, SaysInOneLineWhatIsWrongAndTouchesNothing)
{
    // `good` is 644 bytes long. cut.wav keeps 256 of its 600 data bytes, stub.wav ends inside the
    // data size at bytes 40 to 43, and the stale files claim 300 bytes but hold 600.
    const std::string silence(600, '\0'), good = wav({}, silence);
    const std::pair<const char*, std::string> files[] = {
        { "good.wav", good },
        { "text.wav", "not audio at all" },
        { "cut.wav", good.substr(0, 300) },
        { "stub.wav", good.substr(0, 42) },
        { "stale.wav", claiming(300, good) },
        { "stale-loud.wav", claiming(300, wav({}, std::string(600, 'a'))) },
        { "unfinished.wav", wav({}, "") + silence },
        { "three.wav", wav({ .channels = 3 }, silence) },
        { "fast.wav", wav({ .rate = 384000 }, silence) },
        { "none.wav", wav({ .channels = 0 }, silence) },
    };
    for (const auto& [name, bytes] : files)
        WriteFile(TestHome() / name, bytes);
    fs::create_symlink("loop.wav", TestHome() / "loop.wav");

    // nowhere/../text.wav must fail although text.wav exists, since the system cannot walk through
    // a missing folder. Drive=7,5 must be refused, not read as 7, and the minus in Out Gain=−3 is
    // not the ASCII one.
    const std::pair<const char*, const char*> cases[] = {
        { "missing.wav good.wav", "missing.wav: No such file" },
        { "text.wav good.wav", "Not a WAV file" },
        { "cut.wav cut.wav", "cut short" },
        { "stub.wav good.wav", "cut short" },
        { "stale.wav stale.wav", "more audio than" },
        { "stale-loud.wav good.wav", "more audio than" },
        { "unfinished.wav unfinished.wav", "never finished" },
        { "three.wav good.wav", "3 channels" },
        { "fast.wav good.wav", "above 192 kHz" },
        { "none.wav good.wav", "damaged" },
        { "good.wav good.wav --set Volume=11", "unknown parameter \"Volume\"" },
        { "good.wav good.wav --set", "NAME=TEXT" },
        { "good.wav good.wav --set Fat=1", "Fat takes Off or On, not \"1\"" },
        { "good.wav good.wav --set Enable=true", "Off or On" },
        { "good.wav good.wav --set Drive=abc", "Drive takes 0.0 to 10.0, not" },
        { "good.wav good.wav --set Drive=7,5", "0.0 to 10.0" },
        { "good.wav good.wav --set Drive=", "0.0 to 10.0" },
        { "good.wav good.wav --set Drive=10.1", "0.0 to 10.0" },
        { "good.wav good.wav --set Drive=nan", "0.0 to 10.0" },
        { "good.wav good.wav --set Drive=3dB", "0.0 to 10.0" },
        { "good.wav good.wav --set 'Out Gain=−3'", "-12.0 to 12.0 dB" },
        { "good.wav good.wav --set Bass=+-3", "-12.0 to 12.0 dB" },
        { "good.wav good.wav --set Bass=-13", "-12.0 to 12.0 dB" },
        { "good.wav loop.wav", "levels of symbolic links" },
        { "good.wav new.wav/", "cannot write" },
        { "good.wav text.wav/", "cannot write" },
        { "good.wav nowhere/../text.wav", "cannot write" },
        { "good.wav nowhere/out.wav", "cannot write" },
        { "good.wav", "--help" },
    };
    for (const auto& [arguments, message] : cases)
    {
        const Outcome outcome = render(arguments);
        EXPECT_NE(outcome.status, 0) << arguments;
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
    }
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(ReadFile(TestHome() / name), bytes);
}
