#pragma once

#include "engine/circuit/CSim.h"
#include "engine/dsp/GainRamp.h"

/// Two solvers of one netlist. Element changes go to the standby, which then fades in, so a turning pot never clicks.
/// Audio thread only; nothing allocates after the build.
struct CSimPair : HookAllocated
{
    bool IsFading() const { return fadeRemaining > 0; }

    /// An update starts a crossfade over, which is audible once that has begun.
    bool CanUpdateSilently() const { return !IsFading() || fadeRemaining == fadeLength; }

    int channels = 0;
    float sampleRate = 0;
    CSimPtr solverA, solverB;
    GainRampD fadeOut, fadeIn;
    int fadeLength = 0; ///< Samples.
    int fadeRemaining = 0;
    bool bIsActive = false;
    CSim* active = nullptr;  ///< The one that is heard.
    CSim* standby = nullptr; ///< Write new values into its elements, then call CSimPairUpdate.
    ChannelBuffer<double> fadeBuffer;
};

using CSimPairPtr = std::unique_ptr<CSimPair>;

/// For up to MaxChannels channels, with a crossfade of 256 samples.
CSimPairPtr CSimPairNew(int channels, float sampleRate);

CSimStatus CSimPairBuild(CSimPair& pair, const CSimList& list, int outputNodeId);

/// Allocates. A running crossfade is completed first.
void CSimPairSetFadeLength(CSimPair& pair, int length);

/// Starts the standby from the active circuit's state, then crossfades to it or, when not `ramped`, swaps at once.
/// With a `share` below 1, the standby starts only that part of the way from its operating point to that state.
void CSimPairUpdate(CSimPair& pair, bool ramped, double share = 1);

/// `in` and `out` may be the same buffers.
CSimStatus CSimPairProcess(CSimPair& pair, InputD in, OutputD out, int n);

/// The two halves of CSimPairProcess. Here n must not exceed what remains of the crossfade.
CSimStatus CSimPairProcessFade(CSimPair& pair, InputD in, OutputD out, int n);
CSimStatus CSimPairProcessActive(CSimPair& pair, InputD in, OutputD out, int n);

/// Makes the standby the active solver, which ends a crossfade, and gives the new standby the same element values.
void CSimPairSwap(CSimPair& pair);

/// Points `active` and `standby` at the solvers that `bIsActive` says.
void CSimPairSelect(CSimPair& pair);

/// Completes a running crossfade, then puts the circuit to rest at its operating point.
CSimStatus CSimPairRest(CSimPair& pair);

/// Also puts both solvers to rest.
CSimStatus CSimPairSetRate(CSimPair& pair, float sampleRate);

inline void CSimPairFree(CSimPairPtr& pair)
{
    pair.reset();
}
