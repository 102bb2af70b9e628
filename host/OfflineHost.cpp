#include "host/OfflineHost.h"

#include "host/WavFile.h"
#include "plugin/GmrProcessor.h"
#include "plugin/ReplaceFile.h"

using juce::Result;

namespace
{
constexpr int BlockSize = 4096;
constexpr int LongestName = 128;

Result failure(const char* verb, const juce::File& file, const Result& reason)
{
    return Result::fail(juce::String("cannot ") + verb + " " + file.getFullPathName() + ": " +
                        reason.getErrorMessage());
}
} // namespace

OfflineHost::OfflineHost()
{
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_AAX);
    processor.reset(createPluginFilter());
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
    processor->setNonRealtime(true);
}

Result OfflineHost::applySetting(const juce::String& assignment)
{
    if (!assignment.containsChar('='))
        return Result::fail("a setting has the form NAME=TEXT, not " + assignment.quoted());

    const juce::String name = assignment.upToFirstOccurrenceOf("=", false, false).trim();
    const juce::String text = assignment.fromFirstOccurrenceOf("=", false, false).trim();

    juce::StringArray names;
    for (juce::AudioProcessorParameter* parameter : processor->getParameters())
    {
        names.add(parameter->getName(LongestName));
        if (name.equalsIgnoreCase(parameter->getName(LongestName)))
        {
            parameter->setValue(parameter->getValueForText(text));
            return Result::ok();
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

    processor->releaseResources();
    processor->setPlayConfigDetails(channels, channels, sampleRate, BlockSize);
    processor->prepareToPlay(sampleRate, BlockSize);
    return Result::ok();
}

Result OfflineHost::render(const juce::File& input, const juce::File& output)
{
    WavFile wav;
    Result reading = wav.open(input);
    if (reading.wasOk())
        reading = prepare(wav.format.channels, wav.format.sampleRate);
    if (reading.failed())
        return failure("read", input, reading);

    juce::MidiBuffer noMidi;
    juce::int64 framesDone = 0;
    const auto process = [&](juce::AudioBuffer<float>& block) {
        processor->processBlock(block, noMidi);
        framesDone += block.getNumSamples();
        if (onProgress)
            onProgress(static_cast<double>(framesDone) / static_cast<double>(wav.numFrames));
    };

    const Result writing = replaceFile(
        output, "wb", [&](std::FILE* file) { return reading = wav.copyProcessed(file, BlockSize, process); });
    clippedSamples = wav.clippedSamples;

    if (reading.failed())
        return failure("read", input, reading);
    return writing.failed() ? failure("write", output, writing) : writing;
}
