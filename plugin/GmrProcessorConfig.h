/*
 * Declares the product's own answers to the questions that the shared HvProcessor puts to its
 * configuration.
 */
#pragma once

#include "plugin/HvProcessorConfig.h"

/* Adds nothing to its base. */
class GmrPresetChangeMgr final : public HvPresetChangeMgr
{
};

class GmrProcessorConfig : public HvProcessorConfig
{
public:
    std::unique_ptr<HvfxC> createEngine() override;
    HvLogger* acquireLogger(const juce::PropertiesFile& preferences) override;
    void releaseLogger() override;
    HvPresetChangeMgr* acquirePresetChangeMgr() override;
    void releasePresetChangeMgr() override;
    juce::File getManualFile() override;
};
