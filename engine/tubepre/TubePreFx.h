#pragma once

#include "engine/circuit/CSimPair.h"
#include "engine/dsp/Oversampling.h"
#include "engine/dsp/PeakMeter.h"
#include "engine/dsp/PointTable.h"
#include "engine/framework/InterpFx.h"

/// Sets both halves of a pot: the one named `a` from the taper, and `b` to the rest of `totalOhms`.
void SetPotFromTaper(CSimList& list, const char* a, float dB, const char* b, PointTable taper, float totalOhms);

/// The preamp: input gain, tone stack, two triodes, output gain, peak meter.
///
/// Nothing allocates after construction. Any thread may hand values to the parameters and call `ReadMeter`; the rest
/// is the audio thread's.
class TubePreFx final : public InterpFx
{
public:
    TubePreFx(float rate, int channels);
    ~TubePreFx() override;

    void ResetState() override;
    void SetRampLength(int samples) override;
    void ProcessSteady(Input in, Output out, int n) override;
    void ProcessInterpolating(Input in, Output out, int n) override;
    void EndSegment() override;

    /// From input gain to output gain, at the circuits' rate. When a circuit fails, `out` holds the driven input.
    CSimStatus TubePreProcess(Input in, Output out, int m);

    /// The same, with the tone stack mixed against its own input by the EQ ramps.
    CSimStatus TubePreProcessEqFade(Input in, Output out, int m);

    /// The peaks in dB since the previous read; a mono effect gives the same twice. False if nothing was processed.
    bool ReadMeter(float& level0, float& level1);

    void PrintStats() const;

    // The switches are on for any value but 0. Drive is a dial from 0 to 10; the others are in dB.
    FxParam enable, drive, outputGain, bass, mid, treble, upsample, eqEnable, fat;

private:
    void RegisterParams();

    // The parameters' handlers.
    void SetTubePreEnable();
    void SetTubePreDrive() { UpdateGains(); }
    void SetTubePreOutGain() { UpdateGains(); }
    void SetTubePreEq();
    void SetTubePreUpsample();
    void SetTubePreEqEnable();
    void SetTubePreFatEnable();

    /// Whether a change to the amplifier or its gains has to glide. While bypassed it need not.
    bool IsHeard() const { return IsRamped() && enabled; }

    void UpdateGains();
    void SettleGains();
    float NextDriveLevel();
    void ApplyEqPots();
    void DischargeAmplifier();

    // The commands of the transitions.
    void BeginEnableFade();
    void ApplyEnable();
    void BeginEqFade();
    void ApplyEqEnable();
    void FadeOutForUpsample();
    void ApplyUpsample();
    void FadeInAfterUpsample();

    void StartWetFade(bool fadeIn);
    void RestSwitchedOffCircuits();
    void ClearOversampling();

    // The steps of processing.
    using Chain = CSimStatus (TubePreFx::*)(Input, Output, int);
    void RunAtCircuitRate(Chain chain, Output out, int n);
    void DriveIntoCircuits(Input in, Output out, int m);
    CSimStatus RunToneStack(int m);
    CSimStatus RunToneStackFade(int m);
    CSimStatus RunAmplifier(Output out, int m);
    void AdmitInput(Input in, Output out, int n) const;
    void PassThrough(Input in, Output out, int n);

    /// A member function in the form of a parameter callback, and of a command.
    template <void (TubePreFx::*Method)()>
    static void Handler(FxParam&, Fx* effect)
    {
        (static_cast<TubePreFx*>(effect)->*Method)();
    }

    template <void (TubePreFx::*Method)()>
    static void Step(InterpFx& effect)
    {
        (static_cast<TubePreFx&>(effect).*Method)();
    }

    static constexpr auto LogSource = "TubePreFx";
    static constexpr int ControlBlockLength = 256;
    static constexpr int WorkLength = 2 * ControlBlockLength; ///< Room for an oversampled block.

    bool enabled = false;
    bool upsampling = false;
    bool eqEnabled = false;
    bool enableFadingIn = false;
    bool eqFadingIn = false;
    bool potsPending = false;  ///< Bass, Mid or Treble has changed, and the tone stack does not know yet.
    bool drivePending = false; ///< The input gain has further stages to go.
    double driveGainDb = 0;    ///< Of input gain and amplifier together: what the output gain makes up for.
    double chargeToKeep = 1;   ///< Below 1 while the amplifier is waiting to be discharged.

    CSimPairPtr amplifier, toneStack;
    GainRamp inputRamp = GainRampNew(numIn), outputRamp = GainRampNew(numIn);
    Upsampler2x upsampler{ numIn };
    Decimator2x decimator{ numIn };
    GainRamp dry = GainRampNew(numIn), wet = GainRampNew(numIn);
    GainRampD eqDry = GainRampDNew(numIn), eqWet = GainRampDNew(numIn);
    PeakMeter meter{ numIn };

    ChannelBuffer<float> work{ numIn, WorkLength };
    ChannelBuffer<double> volts{ numIn, WorkLength };       ///< The signal on its way through the circuits.
    ChannelBuffer<double> aroundStack{ numIn, WorkLength }; ///< What passes by the tone stack during a fade.
};
