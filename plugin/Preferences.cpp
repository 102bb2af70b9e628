/*
 * Supplies the choices that the preferences dialog offers and reads the interface scale. Values
 * and names are separate lists matched by position, so an entry added to one must be added at the
 * same place in the other. The lists with a unit avoid this by making their names from the values.
 */
#include "plugin/Preferences.h"

#include "plugin/HvProcessor.h"

namespace
{
constexpr int DefaultInterfaceScale = 100;

// The unit brings its own space: 25 with " msec" gives "25 msec", while 125 with "%" gives "125%".
juce::StringArray withUnit(const juce::Array<juce::var>& values, const char* unit)
{
    juce::StringArray names;
    for (const juce::var& value : values)
        names.add(value.toString() + unit);
    return names;
}
} // namespace

juce::Array<juce::var> getKnobDragModeChoiceValues()
{
    return { DragCircular, DragHorizontal, DragVertical, DragHorizontalAndVertical };
}

juce::StringArray getKnobDragModeChoiceNames()
{
    return { "Circular", "Horizontal", "Vertical", "Horizontal & Vertical" };
}

juce::Array<juce::var> getMeterUpdateChoiceValues()
{
    // Keep these within the 20 to 500 that prefs::MeterUpdate clamps to, or a stored choice would
    // read back as another.
    return { 25, 50, 100, 250, 500 };
}

juce::StringArray getMeterUpdateChoiceNames()
{
    return withUnit(getMeterUpdateChoiceValues(), " msec");
}

juce::Array<juce::var> getLogLevelChoiceValues()
{
    return { LogNone, LogCritical, LogError, LogInfo, LogDebug, LogDetailed };
}

juce::StringArray getLogLevelChoiceNames()
{
    return { "None", "Critical", "Error", "Info", "Debug", "Detailed" };
}

juce::Array<int> HvProcessor::getInterfaceScales() const
{
    return { 100, 125, 150, 200 };
}

juce::Array<juce::var> HvProcessor::getInterfaceScaleChoiceValues() const
{
    juce::Array<juce::var> values;
    for (const int percent : getInterfaceScales())
        values.add(percent);
    return values;
}

juce::StringArray HvProcessor::getInterfaceScaleChoiceNames() const
{
    return withUnit(getInterfaceScaleChoiceValues(), "%");
}

int HvProcessor::getInterfaceScale() const
{
    // A missing or non-numeric entry reads as 0 and so becomes 100. A positive value that is not
    // on offer, such as 110, is returned as it stands.
    const int percent = prefsFile->getIntValue(prefs::InterfaceScaleKey);
    return percent > 0 ? percent : DefaultInterfaceScale;
}
