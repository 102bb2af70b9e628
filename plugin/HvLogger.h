#pragma once

#include <juce_data_structures/juce_data_structures.h>

/// While it lives, the process-wide log goes to the user's log file, if the preferences asked for a log when it was
/// created. There is one at a time: see HvProcessorConfig.
class HvLogger
{
public:
    explicit HvLogger(const juce::PropertiesFile& preferences);
    ~HvLogger();

    JUCE_DECLARE_NON_COPYABLE(HvLogger)
};
