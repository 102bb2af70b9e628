/*
 * Supplies HvProcessor with what is particular to Glowmere: a new engine on each call, and a
 * logger and a preset manager that all instances in the process share. HvProcessor acquires the
 * shared two in initialise() and releases them in its destructor; each acquire needs exactly one
 * release.
 */
#include "plugin/GmrProcessorConfig.h"

#include "engine/tubepre/HvTubePreC.h"
#include "plugin/FileLocations.h"
#include "plugin/PluginPresetInfo.h"

#include <mutex>

namespace
{
/// An object that exists for as long as anyone has acquired it.
template <class Service>
class SharedService
{
public:
    // The arguments count only when the object is created. A second processor gets the logger that
    // the first one's preferences set up.
    template <class... Arguments>
    Service* acquire(const Arguments&... arguments)
    {
        const std::scoped_lock guard(lock);
        if (!service)
            service = std::make_unique<Service>(arguments...);
        ++useCount;
        return service.get();
    }

    void release()
    {
        const std::scoped_lock guard(lock);
        // With two users the first release leaves a count of 1 and the object stays; the second
        // destroys it, and a later acquire builds a new one.
        if (--useCount == 0)
            service.reset();
    }

private:
    std::mutex lock;
    std::unique_ptr<Service> service;
    int useCount = 0;
};

SharedService<HvLogger> sharedLogger;
SharedService<GmrPresetChangeMgr> sharedPresetChangeMgr;
} // namespace

std::unique_ptr<HvfxC> GmrProcessorConfig::createEngine()
{
    return std::make_unique<HvTubePreC>();
}

HvLogger* GmrProcessorConfig::acquireLogger(const juce::PropertiesFile& preferences)
{
    return sharedLogger.acquire(preferences);
}

void GmrProcessorConfig::releaseLogger()
{
    sharedLogger.release();
}

HvPresetChangeMgr* GmrProcessorConfig::acquirePresetChangeMgr()
{
    return sharedPresetChangeMgr.acquire();
}

void GmrProcessorConfig::releasePresetChangeMgr()
{
    sharedPresetChangeMgr.release();
}

juce::File GmrProcessorConfig::getManualFile()
{
    return getCommonDataFile(MakerFolderName, pluginPresetInfo.plugName).getChildFile("Glowmere Manual.pdf");
}
