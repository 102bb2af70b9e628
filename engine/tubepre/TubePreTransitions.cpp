// The preamp's switches. Each fades over one segment, and only then changes the path that steady processing takes.
// No parameter changes while a transition runs, so a switch's value is always the state that it is heading for.
// Hosts see the switches as continuous, and a step from one "on" value to another must not play the fade again.

#include "engine/tubepre/TubePreFx.h"

void TubePreFx::SetTubePreEnable()
{
    HV_LOG(Debug, LogSource, "SetTubePreEnable %f", enable.value);

    // What a preset has set along with Enable would wait for the fade, and the old sound would be heard first.
    if (!enabled)
        for (FxParam* param : { &drive, &outputGain, &fat })
            FxParamTakePending(*param);

    if (enabled != (enable.value != 0))
        StartTransition({ Step<&TubePreFx::BeginEnableFade>, Step<&TubePreFx::ApplyEnable> });
}

void TubePreFx::BeginEnableFade()
{
    StartWetFade(enable.value != 0);
    GainRampFade(dry, !enableFadingIn, IsRamped());
}

void TubePreFx::ApplyEnable()
{
    enabled = enable.value != 0;
    RestSwitchedOffCircuits();
    if (!enabled)
        SettleGains();
}

void TubePreFx::SetTubePreEqEnable()
{
    HV_LOG(Debug, LogSource, "SetTubePreEqEnable %f", eqEnable.value);
    if (eqEnabled != (eqEnable.value != 0))
        StartTransition({ Step<&TubePreFx::BeginEqFade>, Step<&TubePreFx::ApplyEqEnable> });
}

void TubePreFx::BeginEqFade()
{
    StartSegment();
    eqFadingIn = eqEnable.value != 0;
    GainRampFade(eqWet, eqFadingIn, IsRamped());
    GainRampFade(eqDry, !eqFadingIn, IsRamped());
}

void TubePreFx::ApplyEqEnable()
{
    eqEnabled = eqEnable.value != 0;
    RestSwitchedOffCircuits();
}

void TubePreFx::SetTubePreUpsample()
{
    HV_LOG(Debug, LogSource, "SetTubePreUpsample %f", upsample.value);
    if (upsampling != (upsample.value != 0))
        StartTransition({ Step<&TubePreFx::FadeOutForUpsample>, Step<&TubePreFx::ApplyUpsample>,
                          Step<&TubePreFx::FadeInAfterUpsample> });
}

void TubePreFx::FadeOutForUpsample()
{
    if (!enabled)
        return;
    StartWetFade(false);
    GainRampSet(dry, 0, false);
}

void TubePreFx::ApplyUpsample()
{
    upsampling = upsample.value != 0;
    const float rate = upsampling ? 2 * sampleRate : sampleRate;
    CSimPairSetRate(*toneStack, rate);
    CSimPairSetRate(*amplifier, rate);
    ClearOversampling();
}

void TubePreFx::FadeInAfterUpsample()
{
    if (enabled)
        StartWetFade(true);
}

void TubePreFx::StartWetFade(bool fadeIn)
{
    StartSegment();
    enableFadingIn = fadeIn;
    GainRampFade(wet, fadeIn, IsRamped());
}

void TubePreFx::EndSegment()
{
    // A reset can cut a segment short, and must not leave its fades half done for the next one.
    GainRampFinish(wet);
    GainRampFinish(dry);
    GainRampFinish(eqWet);
    GainRampFinish(eqDry);
    RestSwitchedOffCircuits();
}

/// Every segment drives both circuits, heard or not. One that kept its charge would click when it is switched on.
void TubePreFx::RestSwitchedOffCircuits()
{
    if (enable.value == 0 || eqEnable.value == 0)
        CSimPairRest(*toneStack);
    if (enable.value == 0)
    {
        CSimPairRest(*amplifier);
        ClearOversampling();
    }
}
