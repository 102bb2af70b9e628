#pragma once

#include "plugin/HvParameter.h"

/// The host's bypass switch: the inverse of the Enable parameter, on the same slot. Whenever Enable is announced to
/// the host, so is this, or the host would show the opposite and could put it back on reload.
class HvBypassParameter final : public HvParameter, private juce::AudioProcessorParameter::Listener
{
public:
    HvBypassParameter(HvParameter& enableParameter, HvProcessor& owner);
    ~HvBypassParameter() override;

    float getValue() const override;

    /// Ignored by an AudioSuite instance.
    void setValue(float bypassed) override;

    float getDefaultValue() const override;
    juce::String getName(int) const override { return "Bypass"; }
    juce::String getText(float bypassed, int) const override { return bypassed == 0 ? "Off" : "On"; }

private:
    void parameterValueChanged(int, float) override { sendValueChangedMessageToListeners(getValue()); }
    void parameterGestureChanged(int, bool) override {}

    HvParameter& enable;
};
