// The processor's parameters, by index.

#include "plugin/HvProcessor.h"

namespace
{
constexpr int LongestText = 128;
}

// The cast is unchecked: each registered parameter must be an HvParameter. An index out of range
// gives null, which the bypass comparisons below rely on when the product has a negative
// bypassParamIndex.
HvParameter* HvProcessor::getParam(int index) const
{
    return static_cast<HvParameter*>(getParameters()[index]);
}

FxUIParam* HvProcessor::getFxUIParam(int index) const
{
    return engine && juce::isPositiveAndBelow(index, engine->GetNumParams()) ? &engine->GetParam(index) : nullptr;
}

juce::String HvProcessor::getParamName(int index) const
{
    return getParam(index)->getName(LongestText);
}

juce::String HvProcessor::getParamText(int index) const
{
    return getParam(index)->getText(getParamNormalised(index), LongestText);
}

// Changes the value without telling the host or the preset manager; the Notifying variants do
// both.
void HvProcessor::setParamValue(int index, float plain)
{
    getParam(index)->setPlainValue(plain);
    onParameterChanged(*getParam(index));
}

void HvProcessor::setParamNormalised(int index, float normalised)
{
    getParam(index)->setValue(normalised);
    onParameterChanged(*getParam(index));
}

void HvProcessor::setParamValueNotifying(int index, float plain)
{
    getParam(index)->setPlainValueNotifyingHost(plain);
    onParameterChanged(*getParam(index));
    onParameterEdited(*getParam(index));
}

void HvProcessor::setParamNormalisedNotifying(int index, float normalised)
{
    getParam(index)->setValueNotifyingHost(normalised);
    onParameterChanged(*getParam(index));
    onParameterEdited(*getParam(index));
}

void HvProcessor::onParameterChanged(HvParameter& parameter)
{
    if (parameter.affectsLatency())
        HvProcessor::UpdateLatency();
}

void HvProcessor::onParameterEdited(HvParameter& parameter)
{
    if (paramEditIFace)
    {
        // Within an open edit the value joins that undo step, so a drag of 30 moves is undone at
        // once. Otherwise it becomes a step of its own.
        const bool isOwnStep = !paramEditIFace->isEditing();
        if (isOwnStep)
            paramEditIFace->beginEdit();
        // The final true means "don't forward": the processor and the host already have this
        // value.
        paramEditIFace->setParam(parameter.getParamIndex(), parameter.getPlainValue(), true);
        if (isOwnStep)
            paramEditIFace->endEdit();
    }

    // The host's bypass is the inverse of this parameter, so the host must be told that it has
    // moved too.
    if (bypassParameter && &parameter == getParam(pluginPresetInfo.bypassParamIndex))
        bypassParameter->setValueNotifyingHost(bypassParameter->getValue());
}

bool HvProcessor::isParamAutomatable(const HvParameter& parameter) const
{
    return &parameter != getParam(pluginPresetInfo.bypassParamIndex);
}
