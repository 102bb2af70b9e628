// The preferences dialog: one of the two places where the processor reaches up to open a window.

#include "gui/dialogs/HvPrefsDialog.h"
#include "plugin/HvProcessor.h"

// The rows edit temporary values, not the preferences, so a dialog that is closed without storing
// changes nothing.
void HvProcessor::runPreferencesDialog(ModalSlot& slot, bool showValuePopupsRow, bool showLoggingRow,
                                       std::function<void()> onStored)
{
    using Choice = juce::ChoicePropertyComponent;

    // Copies of a juce::Value share one source, so what a row changes is what the copies captured
    // by the callback read later.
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

    // The panel takes ownership of the raw row pointers.
    auto panel = std::make_unique<juce::PropertyPanel>();
    panel->addProperties(rows);

    // The callback holds a bare pointer to the processor, which must outlive the dialog. The log
    // level is written even when its row is hidden, and is then the value read at opening.
    // onStored comes last, so it sees the new preferences.
    slot.showDialog(std::make_unique<HvPrefsDialog>(std::move(panel)), [=, this](HvPrefsDialog&) {
        setInterfaceScale(scale.getValue());
        setKnobDragMode(dragMode.getValue());
        setMeterUpdateMsec(meterTime.getValue());
        setLogLevel(logLevel.getValue());
        if (showValuePopupsRow)
            setShowValuePopups(popups.getValue());
        onStored();
    });
}
