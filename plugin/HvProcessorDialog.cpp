// The preferences dialog: one of the two places where the processor reaches up to open a window.

#include "gui/dialogs/HvPrefsDialog.h"
#include "plugin/HvProcessor.h"

bool HvProcessor::runPreferencesDialog(bool showValuePopupsRow, bool showLoggingRow)
{
    using Choice = juce::ChoicePropertyComponent;

    const juce::Value scale{ getInterfaceScale() }, dragMode{ getKnobDragMode() }, meterTime{ getMeterUpdateMsec() };
    const juce::Value popups{ getShowValuePopups() }, logLevel{ getLogLevel() };

    juce::Array<juce::PropertyComponent*> rows{
        new Choice(scale, "Interface scale:", getInterfaceScaleChoiceNames(), getInterfaceScaleChoiceValues()),
        new Choice(dragMode, "Knob drag mode:", getKnobDragModeChoiceNames(), getKnobDragModeChoiceValues()),
        new Choice(meterTime, "Meter update time:", getMeterUpdateChoiceNames(), getMeterUpdateChoiceValues()),
    };
    if (showValuePopupsRow)
        rows.add(new juce::BooleanPropertyComponent(popups, "Show knob value popups:", ""));
    if (showLoggingRow)
        rows.add(new Choice(logLevel, "Logging:", getLogLevelChoiceNames(), getLogLevelChoiceValues()));

    juce::PropertyPanel panel;
    panel.addProperties(rows);

    // The host may delete the processor while the dialog is open.
    const juce::WeakReference<HvProcessor> self(this);
    if (!HvPrefsDialog(panel).run() || !self)
        return false;

    setInterfaceScale(scale.getValue());
    setKnobDragMode(dragMode.getValue());
    setMeterUpdateMsec(meterTime.getValue());
    setLogLevel(logLevel.getValue());
    if (showValuePopupsRow)
        setShowValuePopups(popups.getValue());
    return true;
}
