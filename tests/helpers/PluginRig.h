#pragma once

#include "plugin/GmrProcessor.h"
#include "tests/helpers/EngineRig.h"
#include "tests/helpers/Environment.h"

#include <gmock/gmock.h>

/// A file in the user's product folder: `userFile(" log.txt")`.
std::filesystem::path userFile(const std::string& suffix);

/// Writes the preferences file, as an earlier run or a text editor would have.
void writePreferences(const std::vector<std::pair<std::string, std::string>>& values);

juce::File toFile(const std::filesystem::path& path);

/// Writes down what a processor tells its host: "begin 1", "1=0.5", "end 1", "bypass=1".
class HostLog : private juce::AudioProcessorParameter::Listener
{
public:
    explicit HostLog(HvProcessor& processor);
    ~HostLog() override;

    /// What was said since the last call.
    std::vector<std::string> take() { return std::exchange(events, {}); }

private:
    void parameterValueChanged(int index, float value) override;
    void parameterGestureChanged(int index, bool starting) override;

    juce::Array<juce::AudioProcessorParameter*> parameters;
    std::vector<std::string> events;
};

/// An initialised processor, and the few things that tests do with one.
struct PluginRig
{
    explicit PluginRig(std::unique_ptr<HvProcessorConfig> config = std::make_unique<GmrProcessorConfig>());

    HvParameter& param(int index) const { return *processor->getParam(index); }

    /// As a host would: normalised, and without a notification.
    void set(const Settings& settings) const;

    std::vector<float> values() const;
    void prepare(int channels, double rate) const;
    juce::MemoryBlock saveState() const;

    /// Feeds the signal to every channel, and returns what the last one gives.
    Signal run(const Signal& signal, int channels = 2) const;

    std::optional<juce::ScopedJuceInitialiser_GUI> framework{ std::in_place };
    std::unique_ptr<GmrProcessor> processor;
};

/// Matches the plain values of all parameters.
inline auto areValues(std::vector<float> expected)
{
    return testing::Pointwise(testing::FloatNear(1e-4f), std::move(expected));
}

inline const std::vector<float> DefaultValues = { 1, 5, 0, 0, 0, 0, 1, 0 };
