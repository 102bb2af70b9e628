// The per-sample loop over a reduced circuit (see CSimReduction.h), two channels at a time.

#include "engine/circuit/CSimKernel.h"

#include "engine/circuit/CSimSteps.h"
#include "engine/circuit/LaneAlgebra.h"

namespace
{
struct Tangent
{
    Lanes value, slope;
};

// Each lane looks up its own piece, since the two channels may be on different parts of the curve.
// The coefficients are then gathered so that one polynomial serves both. The + 1 is there because
// pieces count from -1.
Tangent EvalCurve(const CSimReduction::Source& source, Lanes x)
{
    const CurveCubic& left = source.cubics[CurveFindPiece(source.curve, static_cast<float>(x[0])) + 1];
    const CurveCubic& right = source.cubics[CurveFindPiece(source.curve, static_cast<float>(x[1])) + 1];
    const auto both = [&](double CurveCubic::*field) { return Lanes{ left.*field, right.*field }; };

    const Lanes t = x - both(&CurveCubic::origin), tt = t * t;
    const Lanes c0 = both(&CurveCubic::c0), c1 = both(&CurveCubic::c1);
    const Lanes c2 = both(&CurveCubic::c2), c3 = both(&CurveCubic::c3);
    return { (c0 + c1 * t) + (c2 + c3 * t) * tt, (c1 + 2 * c2 * t) + 3 * c3 * tt };
}

/// Runs two channels through a block. A lone channel fills both lanes.
template <int States, int Sources, int Unknowns>
class Kernel
{
public:
    Kernel(CSim& solver, std::array<int, LaneCount> channelOfLane) : sim(solver), channel(channelOfLane) {}

    /// Returns how many samples it has done: fewer than n when it met one that needs the general form.
    [[gnu::flatten]] int Process(InputD in, OutputD out, int n)
    {
        Load();

        int done = 0;
        // The input is read before the output is written, so both may be the same buffer. A step
        // that fails leaves `done` at the first sample still to be computed.
        for (Lanes y{}; done < n && Step(Lanes{ in[channel[0]][done], in[channel[1]][done] }, y); ++done)
        {
            out[channel[0]][done] = y[0];
            out[channel[1]][done] = y[1];
        }

        // Before the first finished step, lastState and lastCurrent hold no sample's drivers, and
        // storing would overwrite good node values.
        if (done > 0)
            Store();
        return done;
    }

private:
    // The probes, in the reduction's order.
    int OutputProbe() const { return SizeOf(state); }
    // States come first, then the output, the controls and the unknowns. With 4 states, 3 sources
    // and 6 unknowns, the output is probe 4, the controls are 5 to 7 and the unknowns 8 to 13.
    int ControlProbe(int k) const { return OutputProbe() + 1 + k; }
    int UnknownProbe(int j) const { return ControlProbe(SizeOf(current)) + j; }

    int FirstCurrentDriver() const { return CSimReduction::FirstStateDriver + SizeOf(state); }
    // One row per probe, with a weight for each driver: the constant, the input, the states and
    // then the currents.
    const Lanes* Weights(int probe) const { return weights + probe * (FirstCurrentDriver() + SizeOf(current)); }

    /// What a probe would read at this sample if no nonlinear current flowed.
    Lanes ReadOpen(int probe, Lanes x) const
    {
        const Lanes* w = Weights(probe);
        const Lanes sources = w[CSimReduction::ConstantDriver] + w[CSimReduction::InputDriver] * x;
        return AddProducts(sources, w + CSimReduction::FirstStateDriver, state);
    }

    Lanes AddCurrents(int probe, Lanes open) const
    {
        // Completes a reading from ReadOpen. The two are separate because only the currents change
        // between iterations.
        return AddProducts(open, Weights(probe) + FirstCurrentDriver(), current);
    }

    bool Step(Lanes x, Lanes& y)
    {
        // On failure neither the state nor any of the `last` values has changed, so Store still
        // describes the previous sample.
        if (!FindCurrents(x))
            return false;

        for (int s = 0; s < SizeOf(state); ++s)
            nextState[s] = AddCurrents(s, ReadOpen(s, x));
        y = AddCurrents(OutputProbe(), ReadOpen(OutputProbe(), x));

        lastInput = x;
        for (int k = 0; k < SizeOf(current); ++k)
            lastCurrent[k] = current[k];
        // Keeps the state that the sample started from, because Store rebuilds the node values
        // from that and not from the state it led to.
        for (int s = 0; s < SizeOf(state); ++s)
            lastState[s] = std::exchange(state[s], nextState[s]);
        return true;
    }

    /// Newton's method. The first guess is the previous solution with the new input; each lane stops when it converges.
    bool FindCurrents(Lanes x)
    {
        if (!IsNonlinear())
        {
            // A linear circuit has no currents to find, and counts as one solve that converged.
            Record(NoLane, LaneCounts{ 1, 1 });
            return true;
        }

        for (int k = 0; k < SizeOf(control); ++k)
        {
            // With an inputShare of 0.5, an input going from 0.1 to 0.3 moves the guess by 0.1.
            control[k] += sources[k].inputShare * (x - lastInput);
            openControl[k] = ReadOpen(ControlProbe(k), x);
        }
        for (int j = 0; j < SizeOf(unknown); ++j)
            openUnknown[j] = ReadOpen(UnknownProbe(j), x);

        LaneMask iterating = EveryLane;
        LaneCounts solves{};
        // A limit of 10 allows 11 solves, as the first one isn't counted against it.
        for (int i = 0; i <= sim.iterationLimit && AnyLane(iterating); ++i)
        {
            if (!NewtonStep(iterating))
                return false;
            // A set lane has all its bits set, so the mask leaves 1 for a lane still iterating and
            // 0 for one that has stopped.
            solves += iterating & 1;
            // A NaN compares as false, so that lane goes on iterating and ends up recorded as a
            // failure.
            iterating &= ~(UpdateUnknowns() < sim.convergenceLimit);
        }

        // Lanes still iterating have failed to converge, but the sample is kept with its last
        // iterate.
        Record(iterating, solves);
        return true;
    }

    /// (1 - G K) I = f(v) + G (v₀ - v)
    bool NewtonStep(LaneMask iterating)
    {
        // One source as an example: 2 A at v = 2 with slope 0.5, an open control of 3 and a gain
        // of -1. The equation is 1.5 I = 2 + 0.5 × (3 - 2), so I = 1.667 and the new control is 3
        // - 1.667 = 1.333. The tangent agrees: 2 + 0.5 × (1.333 - 2) = 1.667.
        const int n = SizeOf(current);
        for (int k = 0; k < n; ++k)
        {
            const auto [amperes, slope] = EvalCurve(sources[k], control[k]);
            const Lanes* gain = Weights(ControlProbe(k)) + FirstCurrentDriver();
            for (int j = 0; j < n; ++j)
                jacobian[k * n + j] = (j == k ? 1.0 : 0.0) - slope * gain[j];
            solution[k] = amperes + slope * (openControl[k] - control[k]);
        }

        // Leaves before the currents change. The caller then hands the rest of the block to the
        // general form, for both lanes even if just one caused it.
        if (!SolveWithoutPivoting(jacobian, solution))
            return false;

        for (int k = 0; k < n; ++k)
            current[k] = iterating ? solution[k] : current[k];
        for (int k = 0; k < n; ++k)
            control[k] = AddCurrents(ControlProbe(k), openControl[k]);
        return true;
    }

    /// Returns the sum of the squared changes, as CSimConverged measures them.
    Lanes UpdateUnknowns()
    {
        Lanes sum{};
        for (int j = 0; j < SizeOf(unknown); ++j)
        {
            const Lanes before = std::exchange(unknown[j], AddCurrents(UnknownProbe(j), openUnknown[j]));
            // A change from 200 V by 0.0001 V counts as 5e-7, or 2.5e-13 squared. Near zero the
            // unit is 1, which also avoids dividing by 0.
            const Lanes unit = IsSmaller(before, sim.absoluteThreshold) ? BothLanes(1) : before;
            const Lanes change = (unknown[j] - before) / unit;
            sum += change * change;
        }
        return sum;
    }

    void Record(LaneMask failed, LaneCounts solves)
    {
        stats.Record(!failed[0], static_cast<int>(solves[0]));
        // A lone channel sits in both lanes but must be counted once.
        if (channel[1] != channel[0])
            stats.Record(!failed[1], static_cast<int>(solves[1]));
    }

    Lanes ReadChannels(CSimReduction::Probe probe, HookArray<double> CSimChannel::*values) const
    {
        return Lanes{ probe.Read((sim.channels[channel[0]].*values).data()),
                      probe.Read((sim.channels[channel[1]].*values).data()) };
    }

    /// Between blocks, the circuit's state is its node values.
    void Load()
    {
        lastInput = ReadChannels({ sim.inputIndex }, &CSimChannel::values);
        // The states come from the previous sample's values and shape the result. The controls and
        // unknowns are where Newton's method starts, and lastInput is the input that belongs to
        // them.
        for (int s = 0; s < SizeOf(state); ++s)
            state[s] = ReadChannels(reduction.probes[s], &CSimChannel::history);
        for (int k = 0; k < SizeOf(control); ++k)
            control[k] = ReadChannels(reduction.probes[ControlProbe(k)], &CSimChannel::values);
        for (int j = 0; j < SizeOf(unknown); ++j)
            unknown[j] = ReadChannels(reduction.probes[UnknownProbe(j)], &CSimChannel::values);
    }

    /// x = R d, with the drivers of the last sample.
    void Store()
    {
        const int count = SizeOf(sim.nodes);
        for (int v = 0; v < count; ++v)
        {
            // Responses are stored driver by driver, with one value for each node.
            const auto response = [&](int driver) { return reduction.responses[driver * count + v]; };

            Lanes value = response(CSimReduction::ConstantDriver) + response(CSimReduction::InputDriver) * lastInput;
            for (int s = 0; s < SizeOf(state); ++s)
                value += response(CSimReduction::FirstStateDriver + s) * lastState[s];
            for (int k = 0; k < SizeOf(current); ++k)
                value += response(FirstCurrentDriver() + k) * lastCurrent[k];

            for (int lane = 0; lane < LaneCount; ++lane)
                sim.channels[channel[lane]].values[v] = sim.channels[channel[lane]].history[v] = value[lane];
        }
        // The counts are kept in a local copy during the block, and the next pair of channels
        // starts from what is written here.
        sim.stats = stats;
    }

    bool IsNonlinear() const { return SizeOf(unknown) > 0; }

    // Members are initialised in this order, and later ones depend on earlier ones: the vectors
    // take their space from `workspace`, and their sizes from `reduction` and `sim`.
    CSim& sim;
    const std::array<int, LaneCount> channel;
    const CSimReduction& reduction = sim.reduction;
    const Lanes* const weights = reduction.weights.data();
    const CSimReduction::Source* const sources = reduction.sources.data();
    CSimStats stats = sim.stats;

    LaneWorkspace workspace{ sim.reduction.scratch };
    auto ForStates() { return workspace.Take<States>(reduction.numStates); }
    auto ForSources() { return workspace.Take<Sources>(SizeOf(reduction.sources)); }
    auto ForUnknowns() { return workspace.Take<Unknowns>(sim.nonlinear ? sim.numUnknowns : 0); }
    // AnySize is a marker and not a count, so it is passed on instead of being squared.
    static constexpr int Squared = Sources == AnySize ? AnySize : Sources * Sources;

    // CSimKernelScratchSize must cover these.
    Lanes lastInput{};
    LaneVector<States> state = ForStates(), nextState = ForStates(), lastState = ForStates();
    LaneVector<Sources> current = ForSources(), lastCurrent = ForSources(), solution = ForSources();
    LaneVector<Sources> control = ForSources(), openControl = ForSources();
    LaneVector<Unknowns> unknown = ForUnknowns(), openUnknown = ForUnknowns();
    LaneVector<Squared> jacobian = workspace.Take<Squared>(SizeOf(current) * SizeOf(current));
};

template <int States, int Sources, int Unknowns>
CSimStatus ProcessInLanes(CSim& sim, InputD in, OutputD out, int n)
{
    // Three channels run as the pairs {0, 1} and {2, 2}.
    for (int first = 0; first < sim.numChannels; first += LaneCount)
    {
        const int last = std::min(first + LaneCount, sim.numChannels) - 1;
        const int done = Kernel<States, Sources, Unknowns>(sim, { first, last }).Process(in, out, n);

        // The general form takes over at the sample where the kernel stopped. An error ends the
        // call, so later channels don't get this block.
        for (int c = first; c <= last && done < n; ++c)
            if (const CSimStatus status =
                    CSimProcessChannel(sim, sim.channels[c], in[c] + done, out[c] + done, n - done))
                return status;
    }
    return CSimOk;
}

/// A circuit of the given shape gets the loop with these sizes built in, and any other the same loop without.
template <int States, int Sources, int Unknowns>
CSimStatus ProcessFavouring(CSim& sim, InputD in, OutputD out, int n)
{
    const CSimReduction& reduction = sim.reduction;
    // Callers can get here without going through CSimProcess, so the check is made again.
    if (!reduction.usable)
        return CSimProcessNewton(sim, in, out, n);

    // The number of unknowns is checked through the total: 4 + 1 + 3 + 6 = 14 probes for the
    // amplifier.
    const bool hasShape = reduction.numStates == States && SizeOf(reduction.sources) == Sources &&
                          SizeOf(reduction.probes) == States + 1 + Sources + Unknowns;
    return hasShape ? ProcessInLanes<States, Sources, Unknowns>(sim, in, out, n)
                    : ProcessInLanes<AnySize, AnySize, AnySize>(sim, in, out, n);
}
} // namespace

std::size_t CSimKernelScratchSize(const CSimReduction& reduction)
{
    // Room for the vectors of Kernel: at most five of the size of each kind of probe, and the Jacobian.
    const std::size_t sources = reduction.sources.size();
    // For 14 probes and 3 sources this is 5 × 14 + 9 = 79, while Kernel takes 3 × 4 + 5 × 3 + 2 ×
    // 6 + 9 = 48.
    return 5 * reduction.probes.size() + sources * sources;
}

CSimStatus CSimProcessLinear(CSim& sim, InputD in, OutputD out, int n)
{
    // The shape of the tone stack: six capacitors.
    return ProcessFavouring<6, 0, 0>(sim, in, out, n);
}

CSimStatus CSimProcessNewtonFast(CSim& sim, InputD in, OutputD out, int n)
{
    // The shape of the amplifier: four capacitors, three tube currents, six unknown nodes.
    return ProcessFavouring<4, 3, 6>(sim, in, out, n);
}
