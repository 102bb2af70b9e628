/*
 * Translates between the host's 0..1, the plain values in an engine slot, and text. The slot holds
 * the value, the range and the format, so nothing here can get out of step with it. Writes take
 * one of two ways: setValue locks and stays silent, while setPlainValue skips the lock and tells
 * the listeners.
 */
#include "plugin/HvParameter.h"

#include "engine/support/TextScanner.h"
#include "plugin/HvProcessor.h"

namespace
{
constexpr int AaxStepCount = 2048;

/// The first number in the text, or 0.
float findNumber(const char* text)
{
    // In "Gain +3.5 dB" the scan stops at the plus sign, steps over it and reads 3.5.
    TextScanner scanner;
    ScanUntil(scanner, text, "+-0123456789.");
    ScanOne(scanner, text, "+");

    float number = 0;
    return ScanNumber(scanner, text, number) ? number : 0;
}
} // namespace

HvParameter::HvParameter(int index, FxUIParam& slot, HvProcessor& owner)
    : paramIndex(index), uiParam(slot), processor(owner)
{
}

float HvParameter::getValue() const
{
    return FxUIParamGetNorm(uiParam);
}

void HvParameter::setValue(float normalised)
{
    // While the effect is being re-created its slots hold defaults, and a store made then could be
    // lost.
    const juce::ScopedLock guard(processor.getLock());
    FxUIParamSetNorm(uiParam, normalised);
}

float HvParameter::getDefaultValue() const
{
    // The slot's default is the first factory preset's value once HvProcessor::initialise has run.
    return valueToNormalised(uiParam.defaultValue);
}

juce::String HvParameter::getName(int maximumLength) const
{
    ShortText name;
    CopyText(name, uiParam.name.load());
    // Unlike getText, a maximumLength of 0 gives an empty string here.
    return juce::String::fromUTF8(name.data()).substring(0, maximumLength);
}

juce::String HvParameter::getLabel() const
{
    return format(FxUIFormatUnitsText, getPlainValue());
}

int HvParameter::getNumSteps() const
{
    // Both ends count, so a range of 0 to 3 has 4 steps.
    if (isDiscrete())
        return static_cast<int>(getMaxValue() - getMinValue() + 1);
    return processor.wrapperType == juce::AudioProcessor::wrapperType_AAX
               ? AaxStepCount
               : juce::AudioProcessor::getDefaultNumParameterSteps();
}

bool HvParameter::isDiscrete() const
{
    return uiParam.Has(FxUIParam::Stepped);
}

juce::String HvParameter::getText(float normalised, int maximumLength) const
{
    const juce::String text = format(FxUIFormatValueText, FxUIParamNormToValue(uiParam, normalised));
    return maximumLength > 0 ? text.substring(0, maximumLength) : text;
}

juce::String HvParameter::getTextWithUnits(float normalised) const
{
    return format(FxUIFormatDisplayText, FxUIParamNormToValue(uiParam, normalised));
}

float HvParameter::getValueForText(const juce::String& text) const
{
    // A format with its own parser decides what the text means; the others take the first number
    // in it. With a range of -12 to 12, "99" ends up as 12.
    const FxUIFormat& slotFormat = *uiParam.format;
    const float plain =
        slotFormat.parse ? slotFormat.parse(slotFormat, text.toRawUTF8()) : findNumber(text.toRawUTF8());
    return valueToNormalised(std::clamp(plain, getMinValue(), getMaxValue()));
}

bool HvParameter::isAutomatable() const
{
    return processor.isParamAutomatable(*this);
}

void HvParameter::setPlainValueNotifyingHost(float plain)
{
    // A NaN is dropped, and neither the slot nor the host hears of it.
    if (!std::isnan(plain))
        setValueNotifyingHost(valueToNormalised(plain));
}

void HvParameter::setPlainValue(float plain)
{
    FxUIParamSetValue(uiParam, plain);
    // Reads the slot back, so that listeners get what was stored and not what was asked for.
    sendValueChangedMessageToListeners(FxUIParamGetNorm(uiParam));
}

juce::String HvParameter::format(Formatter formatter, float plain) const
{
    // Zeroed first, so the text is empty if the formatter writes nothing.
    ShortText text{};
    formatter(*uiParam.format, plain, text);
    return juce::String::fromUTF8(text.data());
}
