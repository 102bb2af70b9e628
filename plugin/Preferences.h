#pragma once

// The keys of the preferences file. Values are not checked when written: every read applies a default and a clamp.

#include "engine/support/HvLog.h"

#include <juce_data_structures/juce_data_structures.h>

enum KnobDragMode : int
{
    DragCircular,
    DragHorizontal,
    DragVertical,
    DragHorizontalAndVertical
};

struct IntPreference
{
    int read(const juce::PropertySet& file) const { return juce::jlimit(min, max, file.getIntValue(key, fallback)); }

    const char* key;
    int fallback, min, max;
};

namespace prefs
{
constexpr IntPreference KnobDrag{ "KnobDragMode", DragVertical, DragCircular, DragHorizontalAndVertical };
constexpr IntPreference MeterUpdate{ "MeterUpdateMsec", 50, 20, 500 };
constexpr IntPreference Logging{ "LogLevel", LogNone, LogNone, LogDetailed };
constexpr auto InterfaceScaleKey = "InterfaceScale";
constexpr auto ShowValuePopupsKey = "ShowValuePopups";

// These two are in the file only when someone has put them there by hand.
constexpr auto LogDecorKey = "LogDecor";
constexpr auto LogFlushLevelKey = "LogFlushLevel";
} // namespace prefs

// What the preferences dialog offers.
juce::Array<juce::var> getKnobDragModeChoiceValues();
juce::StringArray getKnobDragModeChoiceNames();
juce::Array<juce::var> getMeterUpdateChoiceValues();
juce::StringArray getMeterUpdateChoiceNames();
juce::Array<juce::var> getLogLevelChoiceValues();
juce::StringArray getLogLevelChoiceNames();
