/*
 * Creates the plug-in, sets its parameters from text and streams a WAV file through it into a
 * replacement for the output. Settings go straight into the plug-in, so they are applied before
 * render, which opens the input, prepares the plug-in for its channels and rate, and passes the
 * audio through in blocks. Failures come back as a Result with a message for the user.
 */
#include "host/OfflineHost.h"

#include "engine/support/Platform.h"
#include "host/WavFile.h"
#include "plugin/GmrProcessor.h"
#include "plugin/ReplaceFile.h"

#include <charconv>
#include <filesystem>

using juce::Result;

namespace
{
// In frames. The plug-in is prepared for this size and copyProcessed keeps to it, though the last
// block may be shorter.
constexpr int BlockSize = 4096;
constexpr int LongestName = 128;

Result failure(const char* verb, const juce::String& path, const Result& reason)
{
    return Result::fail(juce::String("cannot ") + verb + " " + path + ": " + reason.getErrorMessage());
}

/// Nothing unless all of the text is one number.
std::optional<double> toNumber(const juce::String& text)
{
    std::string_view digits = text.toRawUTF8();
    // from_chars takes no plus sign, so one is removed, but not from "+-3", which would then pass
    // as -3. It ignores the locale: the decimal point is a full stop everywhere.
    if (digits.starts_with('+') && !digits.starts_with("+-"))
        digits.remove_prefix(1);

    double number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    return error == std::errc() && end == digits.end() ? std::optional(number) : std::nullopt;
}

/// A parameter makes some value of any text. This fails unless that would be the value that the text says.
Result checkText(const juce::AudioProcessorParameter& parameter, const juce::String& text)
{
    const juce::String lowest = parameter.getText(0, LongestName), highest = parameter.getText(1, LongestName);
    const juce::String unit = parameter.getLabel();
    const auto refuse = [&](const juce::String& accepted) {
        return Result::fail(parameter.getName(LongestName) + " takes " + accepted.trim() + ", not " + text.quoted());
    };

    // The text of the lowest value tells the kind of parameter: "Off" is no number, so this is a
    // switch, which takes either of its two end texts.
    if (const bool isSwitch = !toNumber(lowest); isSwitch)
        return text.equalsIgnoreCase(lowest) || text.equalsIgnoreCase(highest) ? Result::ok()
                                                                               : refuse(lowest + " or " + highest);

    // "-3 dB" loses its unit and becomes -3, which lies within -12 to 12. A text that is no number
    // gives an empty optional, which compares as less than a number and so is refused.
    const auto number = toNumber(text.endsWithIgnoreCase(unit) ? text.dropLastCharacters(unit.length()).trim() : text);
    const bool inRange = number >= toNumber(lowest) && number <= toNumber(highest);
    return inRange ? Result::ok() : refuse(lowest + " to " + highest + " " + unit);
}

// Resolves relative paths and links first, because juce::File expects an absolute path. A missing
// file fails here with the system's message, and a pipe is refused because WavFile has to seek.
Result openAsTheSystemWould(WavFile& wav, const juce::String& path)
{
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(path.toRawUTF8(), error);
    if (error)
        return Result::fail(error.message());
    if (!std::filesystem::is_regular_file(real, error))
        return Result::fail("Not a regular file");
    return wav.open(juce::File(juce::String::fromUTF8(real.c_str())));
}
} // namespace

OfflineHost::OfflineHost()
{
    // A processor takes its wrapper type while it is constructed, so the type is set before and
    // cleared after.
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_AAX);
    processor.reset(createPluginFilter());
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
    processor->setNonRealtime(true);
}

Result OfflineHost::applySetting(const juce::String& assignment)
{
    if (!assignment.containsChar('='))
        return Result::fail("a setting has the form NAME=TEXT, not " + assignment.quoted());

    // Split at the first equals sign, so the text may hold more of them.
    const juce::String name = assignment.upToFirstOccurrenceOf("=", false, false).trim();
    const juce::String text = assignment.fromFirstOccurrenceOf("=", false, false).trim();

    juce::StringArray names;
    for (juce::AudioProcessorParameter* parameter : processor->getParameters())
    {
        names.add(parameter->getName(LongestName));
        if (name.equalsIgnoreCase(parameter->getName(LongestName)))
        {
            const Result result = checkText(*parameter, text);
            if (result.wasOk())
                parameter->setValue(parameter->getValueForText(text));
            return result;
        }
    }
    return Result::fail("unknown parameter " + name.quoted() + "; there are " + names.joinIntoString(", "));
}

juce::String OfflineHost::describeSettings() const
{
    juce::StringArray settings;
    for (const juce::AudioProcessorParameter* p : processor->getParameters())
        settings.add((p->getName(LongestName) + "=" + p->getCurrentValueAsText() + " " + p->getLabel()).trim());
    return settings.joinIntoString(", ");
}

Result OfflineHost::prepare(int channels, double sampleRate)
{
    if (channels > HvfxC::MaxContextChannels)
        return Result::fail("It has " + juce::String(channels) + " channels; only mono and stereo are supported");
    if (sampleRate > HvfxC::MaxSampleRate)
        return Result::fail("Its rate is above " + juce::String(HvfxC::MaxSampleRate / 1000) + " kHz");

    // Lets go of what an earlier render prepared, so that the next file may have another rate or
    // channel count.
    processor->releaseResources();
    processor->setPlayConfigDetails(channels, channels, sampleRate, BlockSize);
    processor->prepareToPlay(sampleRate, BlockSize);
    return Result::ok();
}

Result OfflineHost::render(const juce::String& input, const juce::String& output)
{
    WavFile wav;
    Result reading = openAsTheSystemWould(wav, input);
    if (reading.wasOk())
        reading = prepare(wav.format.channels, wav.format.sampleRate);
    if (reading.failed())
        return failure("read", input, reading);

    juce::MidiBuffer noMidi;
    juce::int64 framesDone = 0;
    // Runs only for blocks that hold samples, so numFrames is above zero in the division. A file
    // of 8192 frames reports 0.5, then 1. Returning false stops copyProcessed before it writes the
    // block.
    const auto process = [&](juce::AudioBuffer<float>& block) {
        processor->processBlock(block, noMidi);
        framesDone += block.getNumSamples();
        if (onProgress)
            onProgress(static_cast<double>(framesDone) / static_cast<double>(wav.numFrames));
        return !shouldStop();
    };

    const Result writing = replaceFile(output, "wb", [&](std::FILE* file) {
        // Kept in `reading` as well as returned, so that a failure of the input can be told from
        // one of the output below.
        reading = wav.copyProcessed(file, BlockSize, process);
        if (reading.failed())
            return reading;

        // This can take seconds, and a stop that comes meanwhile must still leave the output as it was.
        if (!PlatformFlushToDisk(file))
            return systemFailure();
        return shouldStop() ? Result::fail("Stopped") : Result::ok();
    });
    clippedSamples = wav.clippedSamples;

    if (reading.failed())
        return failure("read", input, reading);
    return writing.failed() ? failure("write", output, writing) : writing;
}
