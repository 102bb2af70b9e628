/*
 * Shows the host the Enable parameter upside down. No value is kept here: reads and writes pass
 * through to Enable, inverted on the way. The object listens to Enable from construction to
 * destruction, so Enable has to outlive it.
 */
#include "plugin/HvBypassParameter.h"

#include "plugin/AudioSuite.h"
#include "plugin/HvProcessor.h"

namespace
{
// Anything but 0 counts as on, so 0.3 gives 0 and the result is always 0 or 1.
float inverse(float on)
{
    return on == 0 ? 1 : 0;
}
} // namespace

HvBypassParameter::HvBypassParameter(HvParameter& enableParameter, HvProcessor& owner)
    : HvParameter(enableParameter.getParamIndex(), enableParameter.getUIParam(), owner), enable(enableParameter)
{
    enable.addListener(this);
}

HvBypassParameter::~HvBypassParameter()
{
    enable.removeListener(this);
}

float HvBypassParameter::getValue() const
{
    return inverse(enable.getValue());
}

void HvBypassParameter::setValue(float bypassed)
{
    if (isInAudioSuite(processor))
    {
        HV_LOG(Info, HvProcessor::LogSource, "ignoring HvBypassParameter::setValue %f in AAX AudioSuite", bypassed);
        return;
    }

    HV_LOG(Info, HvProcessor::LogSource, "HvBypassParameter::setValue %f", bypassed);
    enable.setValue(inverse(bypassed));
}

float HvBypassParameter::getDefaultValue() const
{
    return inverse(enable.getDefaultValue());
}
