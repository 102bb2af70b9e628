/*
 * Runs the plug-in's processor as a host would: it sets parameters, prepares playback, passes
 * audio through and saves state. Beside it, `HostLog` listens to the parameters and turns each
 * notification into a short text. The file helpers place preferences where the temporary home has
 * the product's folder.
 */
#include "tests/helpers/PluginRig.h"

#include <sstream>

std::filesystem::path userFile(const std::string& suffix)
{
    return TestHome() / ".config/Halvorn/Glowmere" / ("Glowmere" + suffix);
}

void writePreferences(const std::vector<std::pair<std::string, std::string>>& values)
{
    std::string xml = "<PROPERTIES>";
    // Keys and values go in unescaped, so they must already be valid inside an XML attribute.
    for (const auto& [key, value] : values)
        xml += "<VALUE name=\"" + key + "\" val=\"" + value + "\"/>";
    WriteFile(userFile(" Prefs.xml"), xml + "</PROPERTIES>");
}

juce::File toFile(const std::filesystem::path& path)
{
    return juce::String(path.string());
}

HostLog::HostLog(HvProcessor& processor) : parameters(processor.getParameters())
{
    // The bypass parameter is added by hand, and reports a negative index, which is how its events
    // are recognised. The destructor walks the same list, so the processor must outlive the log.
    parameters.add(processor.getBypassParameter());
    for (juce::AudioProcessorParameter* parameter : parameters)
        parameter->addListener(this);
}

HostLog::~HostLog()
{
    for (juce::AudioProcessorParameter* parameter : parameters)
        parameter->removeListener(this);
}

void HostLog::parameterValueChanged(int index, float value)
{
    std::ostringstream event;
    // The value is the normalised one, so a switch turned on at index 7 reads "7=1".
    event << (index < 0 ? "bypass" : std::to_string(index)) << "=" << value;
    events.push_back(event.str());
}

void HostLog::parameterGestureChanged(int index, bool starting)
{
    events.push_back((starting ? "begin " : "end ") + std::to_string(index));
}

PluginRig::PluginRig(std::unique_ptr<HvProcessorConfig> config)
    : processor(std::make_unique<GmrProcessor>(std::move(config)))
{
    processor->initialise();
}

void PluginRig::set(const Settings& settings) const
{
    // Settings hold plain values, whereas `setValue` takes the range 0 to 1.
    for (const auto& [index, plain] : settings)
        param(index).setValue(param(index).valueToNormalised(plain));
}

std::vector<float> PluginRig::values() const
{
    std::vector<float> plain;
    for (int i = 0; i < processor->getNumParams(); ++i)
        plain.push_back(processor->getParamValue(i));
    return plain;
}

void PluginRig::prepare(int channels, double rate) const
{
    constexpr int BlockSize = 512;
    // The channel layout is set before `prepareToPlay`, which can then rely on it.
    processor->setPlayConfigDetails(channels, channels, rate, BlockSize);
    processor->prepareToPlay(rate, BlockSize);
}

juce::MemoryBlock PluginRig::saveState() const
{
    juce::MemoryBlock state;
    processor->getStateInformation(state);
    return state;
}

Signal PluginRig::run(const Signal& signal, int channels) const
{
    juce::AudioBuffer<float> buffer(channels, static_cast<int>(signal.size()));
    for (float* channel : std::span(buffer.getArrayOfWritePointers(), channels))
        std::ranges::copy(signal, channel);

    juce::MidiBuffer midi;
    // The whole signal goes through as one block and is overwritten in place, so the result is
    // read from the same buffer.
    processor->processBlock(buffer, midi);
    const float* last = buffer.getArrayOfReadPointers()[channels - 1];
    return { last, last + signal.size() };
}
