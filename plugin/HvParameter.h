#pragma once

#include "engine/framework/FxUIParam.h"

#include <juce_audio_processors/juce_audio_processors.h>

class HvProcessor;

/// One engine slot as the host sees it, normalised to 0..1. Any thread may read it without a lock; `setValue` takes
/// the processor's lock for the few instructions of the store.
class HvParameter : public juce::AudioProcessorParameter
{
public:
    HvParameter(int index, FxUIParam& slot, HvProcessor& owner);

    float getValue() const override;

    /// Does not tell the host.
    void setValue(float normalised) override;

    float getDefaultValue() const override;
    juce::String getName(int maximumLength) const override;
    juce::String getLabel() const override;
    int getNumSteps() const override;
    bool isDiscrete() const override;

    /// Without the unit. A `maximumLength` of 0 or less keeps the whole text.
    juce::String getText(float normalised, int maximumLength) const override;

    /// A text without a number counts as plain 0, and every value is clamped.
    float getValueForText(const juce::String& text) const override;

    bool isAutomatable() const override;

    void setPlainValueNotifyingHost(float plain);

    /// Stores without the processor's lock, and tells the host.
    void setPlainValue(float plain);

    juce::String getTextWithUnits(float normalised) const;

    FxUIParam& getUIParam() const { return uiParam; }
    int getParamIndex() const { return paramIndex; }
    float valueToNormalised(float plain) const { return FxUIParamValueToNorm(uiParam, plain); }
    float getPlainValue() const { return uiParam.value; }
    float getMinValue() const { return uiParam.min; }
    float getMaxValue() const { return uiParam.max; }
    bool affectsLatency() const { return uiParam.Has(FxUIParam::AffectsLatency); }

protected:
    const int paramIndex;
    FxUIParam& uiParam;
    HvProcessor& processor;

private:
    using Formatter = void (*)(const FxUIFormat&, float, ShortText&);
    juce::String format(Formatter formatter, float plain) const;
};
