// The preamp's life cycle and its controls.

#include "engine/tubepre/TubePreFx.h"

#include "engine/tubepre/ControlTables.h"
#include "engine/tubepre/Netlists.h"

#include <cmath>
#include <utility>

namespace
{
constexpr float DriveRangeDb = 40;      // Drive 10 feeds the circuits at 0 dB, and Drive 0 this much lower.
constexpr float DriveStageDb = 3;       // The most that one ramp moves the input gain.
constexpr float DriveStageRate = 48000; // Above this rate the stages shrink, to keep their pace in dB per second.
constexpr float SilenceDb = -144;

CSimPairPtr BuildCircuit(std::span<const CSimElement> netlist, int outputNode, int channels, float sampleRate)
{
    CSimList list;
    CSimListFromTable(list, netlist);
    CSimPairPtr pair = CSimPairNew(channels, sampleRate);
    CSimPairBuild(*pair, list, outputNode);
    return pair;
}

float DbToGain(double dB)
{
    return static_cast<float>(std::pow(10.0, dB / 20));
}

float GainToDb(double gain)
{
    return gain > 0 ? static_cast<float>(20 * std::log10(gain)) : SilenceDb;
}
} // namespace

void SetPotFromTaper(CSimList& list, const char* a, float dB, const char* b, PointTable taper, float totalOhms)
{
    const double ohms = PointTableLookup(taper, dB);
    CSimFindElement(list, a)->value = ohms;
    CSimFindElement(list, b)->value = totalOhms - ohms;
}

TubePreFx::TubePreFx(float rate, int channels)
    : InterpFx("TubePreFx", rate, channels, channels), amplifier(BuildCircuit(AmpNetlist, AmpOutputNode, numIn, rate)),
      toneStack(BuildCircuit(EqNetlist, EqOutputNode, numIn, rate))
{
    useControlBlocks = true;
    blockLength = segmentLength = ControlBlockLength;
    segmentStep = 1.0f / ControlBlockLength;
    SetRampLength(ControlBlockLength);
    RegisterParams();
}

TubePreFx::~TubePreFx()
{
    PrintStats();
}

void TubePreFx::RegisterParams()
{
    // A handler may read a parameter that is not registered yet; the handler of that one then puts it right.
    // clang-format off
    FxParamInit(enable,     this, "enable",        0,  1, 1, Handler<&TubePreFx::SetTubePreEnable>,    true);
    FxParamInit(drive,      this, "drive",         0, 10, 5, Handler<&TubePreFx::SetTubePreDrive>,     true);
    FxParamInit(outputGain, this, "output gain", -12, 12, 0, Handler<&TubePreFx::SetTubePreOutGain>,   true);
    FxParamInit(bass,       this, "bass",        -12, 12, 0, Handler<&TubePreFx::SetTubePreEq>,        true);
    FxParamInit(mid,        this, "mid",         -12, 12, 0, Handler<&TubePreFx::SetTubePreEq>,        true);
    FxParamInit(treble,     this, "treble",      -12, 12, 0, Handler<&TubePreFx::SetTubePreEq>,        true);
    FxParamInit(upsample,   this, "upsample",      0,  1, 0, Handler<&TubePreFx::SetTubePreUpsample>,  false);
    FxParamInit(eqEnable,   this, "EQ enable",     0,  1, 1, Handler<&TubePreFx::SetTubePreEqEnable>,  true);
    FxParamInit(fat,        this, "fat",           0,  1, 0, Handler<&TubePreFx::SetTubePreFatEnable>, true);
    // clang-format on
}

void TubePreFx::UpdateGains()
{
    const float level = NextDriveLevel();
    const double makeup = PointTableLookup(fat.value != 0 ? DriveMakeupTableFat : DriveMakeupTable, level);

    GainRampSet(inputRamp, DbToGain(level), IsHeard());
    GainRampSet(outputRamp, DbToGain(outputGain.value - (makeup + level)), IsHeard());

    if (IsHeard() && makeup + level < driveGainDb)
        chargeToKeep *= DbToGain(makeup + level - driveGainDb);
    driveGainDb = makeup + level;
}

/// Once nothing is heard any more, what is left of a glide must not wait to be played later.
void TubePreFx::SettleGains()
{
    chargeToKeep = 1;
    UpdateGains();
}

/// Drive moves the two gains in opposite directions, and their straight ramps cancel only over a short way: one ramp
/// from 0 to 10 would pass through a burst 28 dB too loud. So a long way is gone in stages, no faster than the
/// amplifier's capacitors can follow.
float TubePreFx::NextDriveLevel()
{
    const float wanted = (drive.value - drive.min) / (drive.max - drive.min) * DriveRangeDb - DriveRangeDb;
    const float now = GainToDb(inputRamp.gain);
    const float stage = DriveStageDb * std::min(1.0f, DriveStageRate / amplifier->sampleRate);
    const float next = IsHeard() ? std::clamp(wanted, now - stage, now + stage) : wanted;
    drivePending = next != wanted;
    return next;
}

/// Overdrive shifts the charge on the amplifier's capacitors, and that takes a good part of a second to wear off. When
/// Drive falls, the rising output gain would make a thump of it, so the charge is let down in step.
void TubePreFx::DischargeAmplifier()
{
    CSimPairUpdate(*amplifier, true, std::exchange(chargeToKeep, 1));
}

void TubePreFx::SetTubePreEq()
{
    if (IsRamped())
        potsPending = true;
    else
        ApplyEqPots();
}

void TubePreFx::ApplyEqPots()
{
    CSimList& list = toneStack->standby->elements;
    SetPotFromTaper(list, "P4a", bass.value, "P4b", BassTaper, BassPotOhms);
    SetPotFromTaper(list, "P5a", mid.value, "P5b", MidTaper, MidPotOhms);
    SetPotFromTaper(list, "P7a", treble.value, "P7b", TrebleTaper, TreblePotOhms);
    CSimPairUpdate(*toneStack, IsRamped());
    potsPending = false;
}

void TubePreFx::SetTubePreFatEnable()
{
    HV_LOG(Debug, LogSource, "SetTubePreFatEnable %f", fat.value);
    double& capacitor = CSimFindElement(amplifier->standby->elements, "Ck1")->value;
    const double wanted = fat.value != 0 ? CathodeCapacitorFat : CathodeCapacitorLean;
    if (std::exchange(capacitor, wanted) == wanted)
        return;

    CSimPairUpdate(*amplifier, IsHeard());
    UpdateGains();
}

void TubePreFx::SetRampLength(int samples)
{
    inputRamp.rampLength = outputRamp.rampLength = samples;
    dry.rampLength = wet.rampLength = eqDry.rampLength = eqWet.rampLength = samples;
    CSimPairSetFadeLength(*amplifier, samples);
    CSimPairSetFadeLength(*toneStack, samples);
}

void TubePreFx::ResetState()
{
    CSimPairRest(*amplifier);
    CSimPairRest(*toneStack);
    SettleGains();
    ClearOversampling();
    for (std::atomic<float>& peak : meter.peak)
        peak = 0;
}

void TubePreFx::ClearOversampling()
{
    BiquadCascadeClear(upsampler.cascade);
    BiquadCascadeClear(decimator.cascade);
    decimator.phase = 0;
}

bool TubePreFx::ReadMeter(float& level0, float& level1)
{
    level0 = GainToDb(meter.peak[0].exchange(0));
    level1 = numIn == 1 ? level0 : GainToDb(meter.peak[1].exchange(0));
    return meter.samples.exchange(0) != 0;
}

void TubePreFx::PrintStats() const
{
    HV_LOG(Info, LogSource, "EQ stats:");
    CSimPrintStats(*toneStack->active);
    HV_LOG(Info, LogSource, "Amp stats:");
    CSimPrintStats(*amplifier->active);
}
