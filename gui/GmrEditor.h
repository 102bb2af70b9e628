#pragma once

#include "engine/tubepre/HvTubePreC.h"
#include "gui/DisplayFont.h"
#include "gui/GmrImageMeter.h"
#include "gui/toolbar/HvPluginMenuBar.h"
#include "gui/widgets/HvImageStripBlendComponent.h"
#include "gui/widgets/HvLookAndFeel.h"

/// Glowmere's panel. A control that the user moves sets its parameter at once. The other way there is only a poll:
/// every 100 ms the controls and the active bank take the parameters' values, without telling anyone.
class GmrEditor final : public HvEditor,
                        public juce::Slider::Listener,
                        public juce::Timer,
                        public juce::Button::Listener
{
public:
    explicit GmrEditor(HvProcessor& owner);

    void paint(juce::Graphics& g) override { g.fillAll(juce::Colours::white); }
    void resized() override;

    void setKnobDragMode(int mode) override;
    void setShowValuePopups(bool show) override;

    void sliderValueChanged(juce::Slider* slider) override;
    void sliderDragStarted(juce::Slider* slider) override;
    void sliderDragEnded(juce::Slider* slider) override;
    void buttonClicked(juce::Button* button) override;
    void timerCallback() override;

    /// Null for a control that is not one of this editor's.
    HvParameter* getParameterForSlider(const juce::Slider* slider) const;
    HvParameter* getParameterForButton(const juce::Button* button) const;

private:
    std::array<HvImageKnob*, 5> knobs() { return { &driveKnob, &bassKnob, &midKnob, &trebleKnob, &outputKnob }; }

    void addKnob(HvImageKnob& knob);
    void addSwitch(HvImageButton& button);
    void addIndicators();
    void showValue(int index, float normalised);

    ImageStrip knobStrip{ getGuiImageFile("KNOB65F.png"), 1, 64 };
    ImageStrip switchStrip{ getGuiImageFile("SWITCH_ON_OFF.png"), 1, 2 };
    ImageStrip vuStrip{ getGuiImageFile("VU131F.png"), 1, 131 };
    ImageStrip tubeStrip{ getGuiImageFile("TubeStrip.png"), 1, 2 };
    ImageStrip meterLedStrip{ getGuiImageFile("LED.png"), 1, 2 };

    HvLookAndFeel lookAndFeel; ///< Ahead of the knobs, so that it outlives them and their value pop-ups.
    HvImageKnob driveKnob{ "drive", hvProcessor, Drive };
    HvImageKnob bassKnob{ "bass", hvProcessor, Bass };
    HvImageKnob midKnob{ "mid", hvProcessor, Mid };
    HvImageKnob trebleKnob{ "treb", hvProcessor, Treble };
    HvImageKnob outputKnob{ "output", hvProcessor, OutGain };
    HvImageButton eqEnableButton{ "eqEnable" };
    HvImageButton fatButton{ "fat" };

    ImageFont displayFont = loadDisplayFont();
    HvPresetMgr presetGroup;
    HvPluginPresetMgr presetManager{ *this };
    HvPluginMenuBar toolBar{ presetManager, *this, displayFont };

    GmrImageMeter meter{ hvProcessor };
    HvImageStripBlendComponent tubeGlow;
    juce::ImageComponent background;
    juce::Image backgroundImage = juce::ImageFileFormat::loadFrom(getGuiImageFile("BG.png"));
};
