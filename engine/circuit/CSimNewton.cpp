// The general form: stamp the whole circuit, solve it, and repeat until nothing changes.

#include "engine/circuit/CSimSteps.h"

#include <cmath>

namespace
{
CSimStatus SolveOnce(CSim& sim, CSimChannel& channel, CSimStampMode mode)
{
    CSimStatus status = CSimStampAll(sim, channel, mode);
    if (status == CSimOk)
        status = CSimFactor(sim);
    if (status == CSimOk)
        CSimSolveInto(sim, channel.values.data());
    return status;
}

/// Starts from the channel's values. Running out of iterations is no error: the last iterate stands.
CSimStatus Iterate(CSim& sim, CSimChannel& channel, CSimStampMode mode)
{
    // The limit is tested after a solve, so one solve happens even at a limit of 0, and a limit of
    // 20 allows 21.
    for (int solves = 1;; ++solves)
    {
        // Saved first because a successful solve overwrites these slots.
        for (int i = 0; i < sim.numUnknowns; ++i)
            sim.previousIterate[i] = channel.values[sim.unknownValueIndex[i]];

        if (const CSimStatus status = SolveOnce(sim, channel, mode))
            return status;

        if (const bool converged = CSimConverged(sim); converged || solves > sim.iterationLimit)
        {
            sim.stats.Record(converged, solves);
            return CSimOk;
        }
    }
}

CSimStatus SolveOperatingPoint(CSim& sim, CSimStatus (&solve)(CSim&, CSimChannel&, CSimStampMode))
{
    CSimChannel& channel = sim.channels.front();
    const CSimStatus status = solve(sim, channel, { .dc = true });
    // The DC stamp leaves the history out but this update adds it, so an inductor's history slot
    // has to be zero for its current to match the solved voltages.
    if (status == CSimOk)
        CSimUpdateInductors(sim, channel.values.data(), channel.history.data(), true);
    return status;
}
} // namespace

// The factors replace the matrix, so it has to be stamped again before it can be factored again.
CSimStatus CSimFactor(CSim& sim)
{
    float parity = 0;
    const bool regular = LUDecompose(sim.matrix, sim.numUnknowns, sim.pivots.data(), parity, sim.rowScales.data());
    return regular ? CSimOk : CSimSingular;
}

// The solution replaces the right-hand side, where CSimConverged reads it, so that has to be
// refilled before another solve.
void CSimSolveInto(CSim& sim, double* values)
{
    LUSolve(sim.matrix, sim.numUnknowns, sim.pivots.data(), sim.rhs.data());
    for (int i = 0; i < sim.numUnknowns; ++i)
        values[sim.unknownValueIndex[i]] = sim.rhs[i];
}

bool CSimConverged(const CSim& sim)
{
    double sum = 0;
    for (int i = 0; i < sim.numUnknowns; ++i)
    {
        const double now = sim.rhs[i], before = sim.previousIterate[i];
        // The change is relative except near zero, where dividing would blow it up. With a
        // threshold below 2, going from 2 to 2.02 counts as 0.01 and adds 0.0001 to the sum.
        const double change = std::abs(before) < sim.absoluteThreshold ? now - before : now / before - 1;
        sum += change * change;
    }
    // A NaN makes this comparison false, so such an iterate does not count as converged.
    return sum < sim.convergenceLimit;
}

void CSimUpdateInductors(const CSim& sim, double* values, const double* history, bool dc)
{
    for (const CSimEntry* inductor : sim.inductors)
    {
        const double volts = values[inductor->a.valueIndex] - values[inductor->b.valueIndex];
        const int current = inductor->control1.valueIndex;
        // At 48000 Hz and 1 mH the conductance is 1/48 S, so 4.8 V adds 0.1 A. `values` and
        // `history` may be the same array, since a slot is read before it is written.
        values[current] = volts * CSimConductance(sim, *inductor, dc) + history[current];
    }
}

CSimStatus CSimSolveLinearDC(CSim& sim)
{
    return SolveOperatingPoint(sim, SolveOnce);
}

CSimStatus CSimSolveDC(CSim& sim)
{
    return SolveOperatingPoint(sim, Iterate);
}

// On a failure the samples already written stand, and the history stays that of the last solved
// sample.
CSimStatus CSimProcessChannel(CSim& sim, CSimChannel& channel, const double* in, double* out, int n)
{
    for (int i = 0; i < n; ++i)
    {
        channel.values[sim.inputIndex] = in[i];
        if (const CSimStatus status = Iterate(sim, channel, {}))
            return status;

        // Comes before the history is replaced, because the next sample's stamp takes the inductor
        // currents from there.
        CSimUpdateInductors(sim, channel.values.data(), channel.history.data());
        out[i] = channel.values[sim.outputIndex];
        channel.history = channel.values;
    }
    return CSimOk;
}

CSimStatus CSimProcessNewton(CSim& sim, InputD in, OutputD out, int n)
{
    for (int c = 0; c < sim.numChannels; ++c)
        if (const CSimStatus status = CSimProcessChannel(sim, sim.channels[c], in[c], out[c], n))
            return status;
    return CSimOk;
}
