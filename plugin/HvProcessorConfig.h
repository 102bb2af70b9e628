#pragma once

#include "engine/framework/HvfxC.h"
#include "plugin/HvLogger.h"

#include <juce_events/juce_events.h>

/// Tells every open editor of the process that the user preset file was rewritten. Message thread only.
class HvPresetChangeMgr : public juce::ChangeBroadcaster
{
};

/// What HvProcessor asks its product for: the engine, and the services that exist once in a process.
/// The first to acquire a service creates it, and the last to release it deletes it, on any thread.
class HvProcessorConfig
{
public:
    virtual ~HvProcessorConfig() = default;

    virtual std::unique_ptr<HvfxC> createEngine() = 0;

    /// Only the call that creates the logger reads `preferences`.
    virtual HvLogger* acquireLogger(const juce::PropertiesFile& preferences) = 0;
    virtual void releaseLogger() = 0;

    virtual HvPresetChangeMgr* acquirePresetChangeMgr() = 0;
    virtual void releasePresetChangeMgr() = 0;

    /// Whether or not it exists.
    virtual juce::File getManualFile() = 0;
};
