/*
 * Sets up the process-wide log from the preferences, appends to the user's log file, and closes it
 * at the end. The preferences are read only on construction, so a changed setting waits for the
 * next logger.
 */
#include "plugin/HvLogger.h"

#include "engine/support/Platform.h"
#include "plugin/FileLocations.h"
#include "plugin/PluginPresetInfo.h"
#include "plugin/Preferences.h"

namespace
{
constexpr int MostBytesKept = 1024 * 1024;

void writeBanner()
{
    // The banner shows date and time whatever the user chose; the user's decor is put back after
    // it.
    const int decor =
        gLogDecor.exchange(LogDecorLeadNewline | LogDecorDate | LogDecorTime | LogDecorSource | LogDecorEndNewline);
    HvLogAlways("HvLog", "============================== Log started at level %d", gLogLevel.load());
    gLogDecor = decor;
}
} // namespace

HvLogger::HvLogger(const juce::PropertiesFile& preferences)
{
    gLogLevel = prefs::Logging.read(preferences);
    if (gLogLevel == LogNone)
        return;

    gLogDecor = preferences.getIntValue(prefs::LogDecorKey, gLogDecor);
    gLogFlushLevel = IntPreference{ prefs::LogFlushLevelKey, gLogFlushLevel, LogNone, LogDetailed }.read(preferences);

    const juce::File file = getUserProductFile(pluginPresetInfo.plugName, " log.txt");
    // Trimming rewrites the file, so it has to come before the file is opened.
    juce::FileLogger::trimFileSize(file, MostBytesKept);
    if (FilePtr stream = PlatformOpenFile(file.getFullPathName().toRawUTF8(), "a"))
    {
        HvLogAttachFile(stream.release());
        writeBanner();
    }
}

HvLogger::~HvLogger()
{
    HvLogCloseFile();
}
