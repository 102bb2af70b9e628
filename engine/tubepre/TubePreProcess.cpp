// The road that a sample takes through the preamp.

#include "engine/tubepre/TubePreFx.h"

namespace
{
/// 60 dB over full scale. The circuits recover from this much; a NaN would stay in their capacitors for good.
constexpr float LargestInput = 1000;
} // namespace

void TubePreFx::ProcessSteady(Input in, Output out, int n)
{
    if (!enabled)
        return PassThrough(in, out, n);

    AdmitInput(in, work, n);
    RunAtCircuitRate(&TubePreFx::TubePreProcess, out, n);
    PeakMeterUpdate(meter, out, n);
}

void TubePreFx::ProcessInterpolating(Input in, Output out, int n)
{
    // Circuits that start from rest get a rising input; circuits that are leaving keep theirs, and their output falls.
    AdmitInput(in, work, n);
    if (enableFadingIn)
        GainRampProcess(wet, work, work, n);
    RunAtCircuitRate(&TubePreFx::TubePreProcessEqFade, work, n);
    if (!enableFadingIn)
        GainRampProcess(wet, work, work, n);

    if (const bool staysBypassed = !enabled && enable.value == 0; staysBypassed)
        return PassThrough(in, out, n);

    AdmitInput(in, out, n);
    GainRampProcess(dry, out, out, n);
    BufferAdd(out, work, numIn, n);
    PeakMeterUpdate(meter, out, n);
}

CSimStatus TubePreFx::TubePreProcess(Input in, Output out, int m)
{
    DriveIntoCircuits(in, out, m);
    const CSimStatus status = eqEnabled ? RunToneStack(m) : CSimOk;
    return status == CSimOk ? RunAmplifier(out, m) : status;
}

CSimStatus TubePreFx::TubePreProcessEqFade(Input in, Output out, int m)
{
    DriveIntoCircuits(in, out, m);
    const CSimStatus status = RunToneStackFade(m);
    return status == CSimOk ? RunAmplifier(out, m) : status;
}

/// Takes the n samples in `work` through `chain` to `out`.
void TubePreFx::RunAtCircuitRate(Chain chain, Output out, int n)
{
    CSimStatus status = CSimOk;
    if (upsampling)
    {
        Upsample2x(upsampler, work, work, n);
        status = (this->*chain)(work, work, 2 * n);
        Decimate2x(decimator, work, out, 2 * n);
    }
    else
        status = (this->*chain)(work, out, n);

    if (status != CSimOk)
        HV_LOG(Error, LogSource, "TubePreProcess status %d\n", status);
}

void TubePreFx::DriveIntoCircuits(Input in, Output out, int m)
{
    if (drivePending && inputRamp.samplesLeft == 0)
        UpdateGains();
    GainRampProcess(inputRamp, in, out, m);
    BufferToDouble(volts, out, numIn, m);
}

CSimStatus TubePreFx::RunToneStack(int m)
{
    // A pot that turns on every short host block would otherwise restart the crossfade for ever.
    if (potsPending && toneStack->CanUpdateSilently())
        ApplyEqPots();
    return CSimPairProcess(*toneStack, volts, volts, m);
}

CSimStatus TubePreFx::RunToneStackFade(int m)
{
    GainRampDProcess(eqDry, volts, aroundStack, m);
    if (eqFadingIn)
        GainRampDProcess(eqWet, volts, volts, m);

    if (const CSimStatus status = RunToneStack(m))
        return status;

    if (!eqFadingIn)
        GainRampDProcess(eqWet, volts, volts, m);
    BufferAddD(volts, aroundStack, numIn, m);
    return CSimOk;
}

CSimStatus TubePreFx::RunAmplifier(Output out, int m)
{
    if (chargeToKeep < 1 && amplifier->CanUpdateSilently())
        DischargeAmplifier();
    if (const CSimStatus status = CSimPairProcess(*amplifier, volts, volts, m))
        return status;

    BufferToFloat(out, volts, numIn, m);
    GainRampProcess(outputRamp, out, out, m);
    return CSimOk;
}

void TubePreFx::AdmitInput(Input in, Output out, int n) const
{
    BufferCopyFinite(out, in, numIn, n, LargestInput);
}

/// Bypass is exact to the bit.
void TubePreFx::PassThrough(Input in, Output out, int n)
{
    BufferCopy(out, in, numIn, n);
    PeakMeterMeasure(meter, out, n);
}
