/*
 * Holds what the editors share: an unscaled size, a scale applied through JUCE's desktop, and
 * preferences handed out through virtual setters, so that a derived editor's overrides receive
 * them.
 */
#include "gui/HvEditor.h"

namespace
{
constexpr auto LogSource = "HvEditor";
}

HvEditor::HvEditor(HvProcessor& owner) : AudioProcessorEditor(owner), hvProcessor(owner)
{
    HV_LOG(Info, LogSource, "HvEditor constructor");
    // The tooltip window is shared, so the zero delay holds for every editor using it.
    tooltipWindow->setMillisecondsBeforeTipAppears(0);
}

HvEditor::~HvEditor()
{
    HV_LOG(Info, LogSource, "~HvEditor");
}

void HvEditor::setParameter(int index, float value)
{
    if (HvParameter* parameter = getParameter(index))
        parameter->setPlainValueNotifyingHost(value);
}

void HvEditor::setInterfaceScale(int percent)
{
    // 150 becomes a factor of 1.5. The nominal size itself stays unscaled, or the scale would
    // count twice.
    juce::Desktop::getInstance().setGlobalScaleFactor(static_cast<float>(percent) / 100);
    applyNominalSize();
}

void HvEditor::loadPreferences()
{
    setKnobDragMode(hvProcessor.getKnobDragMode());
    setShowValuePopups(hvProcessor.getShowValuePopups());
    setInterfaceScale(hvProcessor.getInterfaceScale());
    setMeterUpdateMsec(hvProcessor.getMeterUpdateMsec());
    gLogLevel = hvProcessor.getLogLevel();
}

void HvEditor::setNominalSize(int width, int height)
{
    nominalWidth = width;
    nominalHeight = height;
    applyNominalSize();
}

std::unique_ptr<juce::ComponentTraverser> HvEditor::createFocusTraverser()
{
    return std::make_unique<HvKeyboardFocusTraverser>();
}
