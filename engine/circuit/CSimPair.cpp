/*
 * Changes the element values of a running circuit by keeping two solvers and crossfading between
 * them. An update brings the standby to the active solver's state and starts the ramps. Processing
 * then mixes both until the count of remaining samples reaches zero, where they trade places and
 * the new standby receives the values now heard. That count also tells whether a fade is running,
 * so calls that change the fade length or the rate, or that rest the circuit, complete the fade
 * first.
 */
#include "engine/circuit/CSimPair.h"

namespace
{
constexpr int DefaultFadeLength = 256;

void CompleteFade(CSimPair& pair)
{
    if (pair.IsFading())
        CSimPairSwap(pair);
}

// Needs n within the fade length, which is the size of the fade buffer. When the standby fails,
// `out` has not been written yet.
CSimStatus MixSolvers(CSimPair& pair, InputD in, OutputD out, int n)
{
    // The standby runs first because `in` and `out` may be the same buffers.
    if (const CSimStatus status = CSimProcess(*pair.standby, in, pair.fadeBuffer, n))
        return status;
    GainRampDProcess(pair.fadeIn, pair.fadeBuffer, pair.fadeBuffer, n);

    if (const CSimStatus status = CSimPairProcessActive(pair, in, out, n))
        return status;
    GainRampDProcess(pair.fadeOut, out, out, n);

    BufferAddD(out, pair.fadeBuffer, pair.channels, n);
    return CSimOk;
}
} // namespace

CSimPairPtr CSimPairNew(int channels, float sampleRate)
{
    auto pair = std::make_unique<CSimPair>();
    pair->channels = channels;
    pair->sampleRate = sampleRate;
    pair->solverA = CSimNew(channels, sampleRate);
    pair->solverB = CSimNew(channels, sampleRate);
    pair->fadeOut = pair->fadeIn = GainRampDNew(channels);
    CSimPairSelect(*pair);
    CSimPairSetFadeLength(*pair, DefaultFadeLength);
    return pair;
}

CSimStatus CSimPairBuild(CSimPair& pair, const CSimList& list, int outputNodeId)
{
    if (const CSimStatus status = CSimBuild(*pair.active, list, outputNodeId))
        return status;
    // Both solvers get the same list so that a value index means the same quantity in either.
    return CSimBuild(*pair.standby, list, outputNodeId);
}

void CSimPairSetFadeLength(CSimPair& pair, int length)
{
    // The remaining samples were counted for the old length and buffer.
    CompleteFade(pair);
    pair.fadeLength = pair.fadeOut.rampLength = pair.fadeIn.rampLength = length;
    pair.fadeBuffer = ChannelBuffer<double>(pair.channels, length);
}

void CSimPairUpdate(CSimPair& pair, bool ramped, double share)
{
    // Comes before the copy, which with a share below 1 starts from the operating point that this
    // leaves.
    CSimInit(*pair.standby);
    CSimCopyValuesByIndex(*pair.standby, *pair.active, share);

    // With a fade length of 0 the countdown would start at its end, and the swap would not come.
    if (!ramped || pair.fadeLength == 0)
        return CSimPairSwap(pair);

    GainRampFade(pair.fadeOut, false, true);
    GainRampFade(pair.fadeIn, true, true);
    pair.fadeRemaining = pair.fadeLength;
}

CSimStatus CSimPairProcess(CSimPair& pair, InputD in, OutputD out, int n)
{
    if (!pair.IsFading())
        return CSimPairProcessActive(pair, in, out, n);

    // With 100 samples of the fade left and n = 256, 100 are mixed, the solvers swap, and the
    // other 156 come from the new active one alone.
    const int fading = std::min(pair.fadeRemaining, n);
    const CSimStatus status = CSimPairProcessFade(pair, in, out, fading);
    if (fading == n)
        return status;

    ChannelCursor inputs(in, pair.channels);
    ChannelCursor outputs(out, pair.channels);
    inputs.Advance(fading);
    outputs.Advance(fading);
    return CSimPairProcessActive(pair, inputs, outputs, n - fading);
}

CSimStatus CSimPairProcessFade(CSimPair& pair, InputD in, OutputD out, int n)
{
    const CSimStatus status = MixSolvers(pair, in, out, n);
    pair.fadeRemaining -= n;
    // Without the test of n, an empty call outside a fade would swap the solvers.
    if (n > 0 && pair.fadeRemaining == 0)
        CSimPairSwap(pair);
    return status;
}

CSimStatus CSimPairProcessActive(CSimPair& pair, InputD in, OutputD out, int n)
{
    return CSimProcess(*pair.active, in, out, n);
}

void CSimPairSwap(CSimPair& pair)
{
    pair.fadeRemaining = 0;
    pair.bIsActive = !pair.bIsActive;
    CSimPairSelect(pair);
    // Runs after the pointers have changed, so the values go from the solver now heard to the one
    // that is edited next.
    CSimCopyElementValues(pair.standby->elements, pair.active->elements);
}

void CSimPairSelect(CSimPair& pair)
{
    pair.active = (pair.bIsActive ? pair.solverB : pair.solverA).get();
    pair.standby = (pair.bIsActive ? pair.solverA : pair.solverB).get();
}

CSimStatus CSimPairRest(CSimPair& pair)
{
    CompleteFade(pair);
    return CSimInit(*pair.active);
}

CSimStatus CSimPairSetRate(CSimPair& pair, float sampleRate)
{
    CompleteFade(pair);
    pair.sampleRate = sampleRate;
    // Both solvers get the new rate even when the first reports an error, and that first error is
    // the one returned.
    const CSimStatus statusA = CSimSetRate(*pair.solverA, sampleRate);
    const CSimStatus statusB = CSimSetRate(*pair.solverB, sampleRate);
    return statusA != CSimOk ? statusA : statusB;
}
