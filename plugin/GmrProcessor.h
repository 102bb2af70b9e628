#pragma once

#include "plugin/GmrProcessorConfig.h"
#include "plugin/HvProcessor.h"

/// Glowmere's processor. Its saved state is one little-endian float for each parameter, normalised, and nothing else.
class GmrProcessor final : public HvProcessor
{
public:
    explicit GmrProcessor(std::unique_ptr<HvProcessorConfig> productConfig = std::make_unique<GmrProcessorConfig>());

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    void getStateInformation(juce::MemoryBlock& state) override;

    /// Ignores a state that is too short, and whatever follows the last parameter.
    void setStateInformation(const void* state, int size) override;

    void showPreferences(ModalSlot& slot, bool showLogging, std::function<void()> onStored) override
    {
        runPreferencesDialog(slot, true, showLogging, std::move(onStored));
    }

private:
    static BusesProperties getBusesProperties();
};

/// The factory that every host wrapper calls. Returns an initialised GmrProcessor, never null.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();
