// glowmere-render: the command line of the offline host.

#include "host/OfflineHost.h"

#include <csignal>
#include <span>

#include <unistd.h>

namespace
{
constexpr auto Help = R"(Usage: glowmere-render IN.wav OUT.wav [--set NAME=TEXT]...

Runs a mono or stereo WAV file through Glowmere. OUT gets the rate, the sample
format and the metadata of IN, and may be IN.

  --set NAME=TEXT   Sets a control, as in: --set Drive=7 --set "Out Gain=-3 dB" --set Fat=on
  --help            Shows this text.

  NAME                           TEXT            unless set
  Drive                          0 to 10         5
  Out Gain, Bass, Mid, Treble    -12 to 12 dB    0
  Enable, EQ Enable              on, off         on
  Fat                            on, off         off
)";

// Exit statuses: 2 for arguments that are refused before any audio file is opened, 1 for a render
// that failed.
constexpr int RenderFailure = 1, UsageFailure = 2;

struct CommandLine
{
    // Only sorts the words; what a setting says is checked later by applySetting. A word with a
    // single dash counts as a file name.
    juce::Result parse(const juce::StringArray& words)
    {
        for (int i = 0; i < words.size(); ++i)
        {
            // After a final --set there is no word left. JUCE then gives an empty string, which
            // applySetting refuses for want of an equals sign.
            if (words[i] == "--set")
                settings.add(words[++i]);
            else if (words[i].startsWith("--"))
                return juce::Result::fail("unknown option " + words[i]);
            else
                files.add(words[i]);
        }
        return files.size() == 2 ? juce::Result::ok() : juce::Result::fail("expected IN.wav and OUT.wav");
    }

    juce::StringArray files, settings;
};

int complain(const juce::String& message, int status)
{
    std::fprintf(stderr, "glowmere-render: %s\n", message.toRawUTF8());
    return status;
}

// The last signal received, or 0. The handler does no more than set it; the render polls it
// through shouldStop.
std::atomic<int> stopSignal = 0;

/// Puts off the signals that would end the program, until the render has removed its temporary file.
void deferStopSignals()
{
    for (const int signal : { SIGINT, SIGTERM, SIGHUP })
        if (std::signal(signal, [](int received) { stopSignal = received; }) == SIG_IGN)
            std::signal(signal, SIG_IGN); // As under nohup.
}

// With the default action back in place, the raised signal ends the program as if it had not been
// caught, so the caller sees a death by signal and not an exit status.
void obeyStopSignal()
{
    if (const int signal = stopSignal)
    {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

/// Renders with a line of progress that is gone afterwards.
juce::Result renderOnTerminal(OfflineHost& host, const juce::String& input, const juce::String& output)
{
    // Starts at -1 so that 0 % is shown too. The line is rewritten only when the whole percentage
    // changes, not for each block.
    host.onProgress = [shown = -1](double fraction) mutable {
        if (const int percent = static_cast<int>(100 * fraction); std::exchange(shown, percent) != percent)
            std::fprintf(stderr, "\rRendering %3d %%", percent);
    };
    const juce::Result result = host.render(input, output);
    // Back to the start of the line, then erase to its end.
    std::fputs("\r\033[K", stderr);
    return result;
}
} // namespace

int main(int argc, char* argv[])
{
    juce::StringArray words;
    for (const char* word : std::span(argv, argc).subspan(1))
        words.add(juce::String::fromUTF8(word));

    if (words.contains("--help") || words.contains("-h"))
    {
        std::fputs(Help, stdout);
        return 0;
    }

    CommandLine command;
    if (const juce::Result result = command.parse(words); result.failed())
        return complain(result.getErrorMessage() + " (see --help)", UsageFailure);

    const juce::ScopedJuceInitialiser_GUI framework; // Opens no display until a window asks for one.
    // Declared after `framework`, so that the plug-in is destroyed before JUCE shuts down.
    OfflineHost host;
    // In the order given, so a later setting of the same control wins.
    for (const juce::String& setting : command.settings)
        if (const juce::Result result = host.applySetting(setting); result.failed())
            return complain(result.getErrorMessage(), UsageFailure);

    // Until here a signal ends the program at once, as there is no temporary file to remove yet.
    deferStopSignals();
    host.shouldStop = [] { return stopSignal != 0; };

    const juce::String input = command.files[0], output = command.files[1];
    const juce::Result result =
        isatty(STDERR_FILENO) ? renderOnTerminal(host, input, output) : host.render(input, output);
    // Not before the render has returned, when the temporary file is gone and the progress line is
    // erased.
    obeyStopSignal();
    if (result.failed())
        return complain(result.getErrorMessage(), RenderFailure);

    std::printf("Wrote %s with %s\n", output.toRawUTF8(), host.describeSettings().toRawUTF8());
    if (host.clippedSamples > 0)
        complain("warning: " + juce::String(host.clippedSamples) + " samples clipped; lower Out Gain", 0);
    return 0;
}
