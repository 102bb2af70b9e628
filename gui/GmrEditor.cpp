/*
 * Builds a skinned panel and keeps its controls and the processor's parameters in step. A knob or
 * switch that the user moves is matched to its parameter by address, and its normalised value goes
 * to the host. On each timer tick the values flow back through showValue to the controls, and as
 * plain values to the preset manager. The constructor adds the child components first, then sets
 * the size, and starts the timer last.
 */
#include "gui/GmrEditor.h"

namespace
{
constexpr int PollMs = 100;
constexpr int PopupHoverMs = 2000;
constexpr double KnobInterval = 0.001;
constexpr int ToolBarHeight = 28;
constexpr juce::Point<int> LampInMeter{ 147, -4 };

HvPresetMgr makePresetGroup(const PluginPresetInfo& info)
{
    const std::span factoryPresets(info.factoryPresets, info.numFactoryPresets);
    return { info.plugName, info.productIdentity->version, factoryPresets, 0, info.numPresetValues };
}

juce::Slider::SliderStyle styleFor(int dragMode)
{
    switch (dragMode)
    {
    case DragCircular:
        return juce::Slider::Rotary;
    case DragHorizontal:
        return juce::Slider::RotaryHorizontalDrag;
    case DragHorizontalAndVertical:
        return juce::Slider::RotaryHorizontalVerticalDrag;
    // A mode with no case of its own also lands here, so a knob gets a valid style whatever the
    // number.
    default:
        return juce::Slider::RotaryVerticalDrag;
    }
}
} // namespace

GmrEditor::GmrEditor(HvProcessor& owner) : HvEditor(owner), presetGroup(makePresetGroup(pluginPresetInfo))
{
    background.setImage(backgroundImage);
    // Added before the other children, so it lies behind them and they paint over it.
    addAndMakeVisible(background);

    for (HvImageKnob* knob : knobs())
        addKnob(*knob);
    addSwitch(eqEnableButton);
    addSwitch(fatButton);

    addAndMakeVisible(toolBar);
    toolBar.setNameLabelHorizontalCentre();
    toolBar.setNameLabelVerticalCentre();
    addIndicators();

    // Setting the size makes JUCE call resized(), which places the children, so they are all added
    // by now.
    setNominalSize(backgroundImage.getWidth(), backgroundImage.getHeight());
    setKnobDragMode(hvProcessor.getKnobDragMode());
    setShowValuePopups(hvProcessor.getShowValuePopups());
    setInterfaceScale(hvProcessor.getInterfaceScale());

    presetManager.addGroup(presetGroup);
    presetManager.reloadUserPresets();

    // One poll by hand, or the panel would show the controls' initial values until the first tick.
    timerCallback();
    startTimer(PollMs);
}

void GmrEditor::addKnob(HvImageKnob& knob)
{
    addAndMakeVisible(knob);
    // The step rounds what the knob holds: a parameter at 0.12345 shows as 0.123, but keeps its
    // finer value until the user moves the knob.
    knob.setRange(0, 1, KnobInterval);
    knob.setImageStrip(&knobStrip);
    knob.setLookAndFeel(&lookAndFeel);
    knob.addListener(this);
}

void GmrEditor::addSwitch(HvImageButton& button)
{
    addAndMakeVisible(button);
    button.setImageStrip(&switchStrip, true); // The strip shows "on" first.
    // The button flips its own state before it calls its listeners, so buttonClicked reads the new
    // state.
    button.setClickingTogglesState(true);
    button.addListener(this);
}

void GmrEditor::addIndicators()
{
    addAndMakeVisible(meter);
    meter.setMeterStrip(&vuStrip);
    meter.setOverlayStrip(&meterLedStrip, LampInMeter.x, LampInMeter.y);

    addAndMakeVisible(tubeGlow);
    tubeGlow.setImageStrip(&tubeStrip);
}

// The interface scale works outside the component's own coordinates, so these numbers hold at
// every scale.
void GmrEditor::resized()
{
    // Scales, legends and shadows are part of the background: these places are also in skin/sources/layout.py.
    // clang-format off
    driveKnob     .setBounds(330,  68,  64,  63);
    bassKnob      .setBounds( 81, 189,  64,  63);
    midKnob       .setBounds(199, 189,  64,  63);
    trebleKnob    .setBounds(317, 189,  64,  63);
    outputKnob    .setBounds(583, 189,  64,  63);
    eqEnableButton.setBounds(423, 191,  42,  40);
    fatButton     .setBounds(492, 191,  42,  40);
    meter         .setBounds(443,  75, 182,  96);
    tubeGlow      .setBounds(131,  54, 105, 113);
    // clang-format on
    toolBar.setBounds(getLocalBounds().withHeight(ToolBarHeight));
    background.setBounds(getLocalBounds());
}

void GmrEditor::setKnobDragMode(int mode)
{
    for (HvImageKnob* knob : knobs())
        knob->setSliderStyle(styleFor(mode));
}

void GmrEditor::setShowValuePopups(bool show)
{
    // One flag serves both dragging and hovering. With the editor as parent, the pop-up is a child
    // component and not a desktop window of its own.
    for (HvImageKnob* knob : knobs())
        knob->setPopupDisplayEnabled(show, show, this, PopupHoverMs);
}

HvParameter* GmrEditor::getParameterForSlider(const juce::Slider* slider) const
{
    // By address alone: a knob that is destroyed in mid-drag still reports the end of its gesture.
    const std::pair<const void*, ParamIndex> bindings[] = {
        { &driveKnob, Drive }, { &bassKnob, Bass }, { &midKnob, Mid }, { &trebleKnob, Treble }, { &outputKnob, OutGain }
    };
    for (const auto& [knob, index] : bindings)
        if (knob == slider)
            return getParameter(index);
    return nullptr;
}

HvParameter* GmrEditor::getParameterForButton(const juce::Button* button) const
{
    return button == &eqEnableButton ? getParameter(EqEnable) : button == &fatButton ? getParameter(Fat) : nullptr;
}

void GmrEditor::sliderValueChanged(juce::Slider* slider)
{
    if (HvParameter* parameter = getParameterForSlider(slider))
        parameter->setValueNotifyingHost(static_cast<float>(slider->getValue()));
}

// The start and the end of a drag use the same lookup, so the host gets its two gesture calls as a
// pair.
void GmrEditor::sliderDragStarted(juce::Slider* slider)
{
    if (HvParameter* parameter = getParameterForSlider(slider))
        parameter->beginChangeGesture();
}

void GmrEditor::sliderDragEnded(juce::Slider* slider)
{
    if (HvParameter* parameter = getParameterForSlider(slider))
        parameter->endChangeGesture();
}

void GmrEditor::buttonClicked(juce::Button* button)
{
    if (HvParameter* parameter = getParameterForButton(button))
        parameter->setValueNotifyingHost(button->getToggleState() ? 1 : 0);
}

void GmrEditor::timerCallback()
{
    for (int i = 0; i < hvProcessor.getNumParams(); ++i)
    {
        presetManager.setParam(i, getParameter(i)->getPlainValue(), true);
        showValue(i, getParameter(i)->getValue());
    }
}

void GmrEditor::showValue(int index, float normalised)
{
    // With notification, a poll that moves a knob would come back through sliderValueChanged and
    // write the rounded value over the parameter.
    constexpr auto Silently = juce::dontSendNotification;

    // The poll passes every parameter; an index without a case changes nothing on the panel.
    switch (index)
    {
    case Enable:
        // The button shows the reverse of the parameter: Enable at 0 means bypass is on.
        return toolBar.setBypassButtonState(normalised == 0);
    case Drive:
        tubeGlow.setValue(normalised);
        return driveKnob.setValue(normalised, Silently);
    case OutGain:
        return outputKnob.setValue(normalised, Silently);
    case Bass:
        return bassKnob.setValue(normalised, Silently);
    case Mid:
        return midKnob.setValue(normalised, Silently);
    case Treble:
        return trebleKnob.setValue(normalised, Silently);
    case EqEnable:
        return eqEnableButton.setToggleState(normalised != 0, Silently);
    case Fat:
        return fatButton.setToggleState(normalised != 0, Silently);
    }
}
