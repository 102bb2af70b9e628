/*
 * Sets up a circuit solver from a netlist and picks the routine that runs each block. Building
 * numbers the nodes, sizes the storage and ends in CSimInit, which finds the DC operating point in
 * channel 0, copies it to the other channels and then tries to reduce the circuit. Whether that
 * reduction is usable decides between the fast and the general Newton loop. After a change to an
 * element value CSimInit has to run again, because the operating point and the reduction are
 * computed from the values.
 */
#include "engine/circuit/CSim.h"

#include "engine/circuit/CSimSteps.h"
#include "engine/support/HvLog.h"

#include <cmath>
#include <new>

namespace
{
constexpr auto LogSource = "CSim";

// Needs the node table and the number of unknowns, so the nodes must be numbered first.
void Allocate(CSim& sim)
{
    const int n = sim.numUnknowns;
    std::optional<Matrix> matrix = MatrixNew(n);
    if (!matrix)
        throw std::bad_alloc();
    sim.matrix = std::move(*matrix);

    for (HookArray<double>* vector : { &sim.rhs, &sim.previousIterate, &sim.rowScales, &sim.constantRhs })
        vector->resize(n);
    sim.pivots.resize(n);

    // The operating point is found in channel 0, so that one exists even when no audio does.
    const HookArray<double> zeros(sim.nodes.size());
    sim.channels.assign(std::max(sim.numChannels, 1), { zeros, zeros });

    // No list can need more than one entry per element, so refilling them later stays within this
    // capacity.
    for (auto* workList : { &sim.capacitors, &sim.inductors, &sim.nonlinearSources })
        workList->reserve(sim.elements.size());
    sim.inputCouplings.reserve(sim.elements.size());
}

void WriteSourceValues(CSim& sim)
{
    CSimChannel& channel = sim.channels.front();
    // Both terminals get the source's value, and ground is put back to 0 afterwards. A 300 V
    // source between node 5 and ground first writes 300 to both, which is right only because one
    // terminal is ground.
    std::ranges::fill(channel.values, 0);
    for (const CSimEntry& element : sim.elements)
        if (element.type == CSimType::InputSource || element.type == CSimType::DcSource)
            channel.values[element.a.valueIndex] = channel.values[element.b.valueIndex] = element.value;

    channel.values[GroundNodeId] = 0;
    channel.history = channel.values;
}

CSimStatus SettleAtOperatingPoint(CSim& sim)
{
    WriteSourceValues(sim);
    // CSimOk is 0, so the branch is taken for any failure.
    if (const CSimStatus status = sim.nonlinear ? CSimSolveDC(sim) : CSimSolveLinearDC(sim))
        return status;

    // With history equal to the values, no voltage is changing and every channel starts at rest.
    for (CSimChannel& channel : sim.channels)
        channel.history = channel.values = sim.channels.front().values;
    return CSimOk;
}

/// A singular matrix can slip through factoring with a pivot of mere rounding noise where the zero should be.
bool PivotsAreSignificant(const CSim& sim)
{
    constexpr double RoundingNoise = 1e-12;

    for (int j = 0; j < sim.numUnknowns; ++j)
    {
        // The sum of the products that elimination subtracted on the way to this pivot. If they
        // add up to 1 and the pivot is 2e-16, it lies below 1e-12 × 1 and counts as zero. The
        // first pivot has no products and passes.
        double cancelled = 0;
        for (int k = 0; k < j; ++k)
            cancelled += std::abs(sim.matrix[j][k] * sim.matrix[k][j]);
        if (std::abs(sim.matrix[j][j]) < RoundingNoise * cancelled)
            return false;
    }
    return true;
}

CSimStatus Reduce(CSim& sim)
{
    if (const CSimStatus status = CSimStampAll(sim, sim.channels.front(), { .constantOnly = true }))
        return status;
    // Kept apart because later solves overwrite rhs.
    sim.constantRhs = sim.rhs;

    const CSimStatus status = CSimFactor(sim);
    // Without its nonlinear sources a circuit may well be singular, which is no error here:
    // `usable` is still false from CSimInit. For a linear circuit the same status is a real
    // failure and is returned.
    if (sim.nonlinear && (status != CSimOk || !PivotsAreSignificant(sim)))
        return CSimOk; // The general form takes over.

    sim.reduction.usable = status == CSimOk;
    if (sim.reduction.usable)
        CSimReductionUpdate(sim);
    return status;
}

template <class Copy>
void CopyEachChannel(CSim& destination, const CSim& source, Copy copy)
{
    // Channels that only one of the solvers has are left alone.
    for (int c = 0; c < std::min(destination.numChannels, source.numChannels); ++c)
    {
        CSimChannel& channel = destination.channels[c];
        copy(channel.values, source.channels[c].values);
        channel.history = channel.values;
    }
}
} // namespace

CSimPtr CSimNew(int channels, float sampleRate)
{
    auto sim = std::make_unique<CSim>();
    sim->numChannels = channels;
    sim->sampleRate = sampleRate;
    return sim;
}

CSimStatus CSimBuild(CSim& sim, CSimList list, int outputNodeId)
{
    sim.elements = std::move(list);
    // The list is already in place, because the work lists hold pointers into sim.elements.
    if (const CSimStatus status = CSimNumberNodes(sim, outputNodeId))
        return status;

    Allocate(sim);
    if (const CSimStatus status = CSimSetupCompanions(sim))
        return status;

    CSimReductionBuild(sim);
    return CSimInit(sim);
}

CSimStatus CSimInit(CSim& sim)
{
    // Cleared first, so that an early return or a solver with `fast` off can't leave a reduction
    // made from old values in use.
    sim.reduction.usable = false;

    CSimStatus status = CSimSetupCompanions(sim);
    if (status == CSimOk)
        status = SettleAtOperatingPoint(sim);
    if (status == CSimOk && (sim.fast || !sim.nonlinear))
        status = Reduce(sim);
    return status;
}

CSimStatus CSimSetRate(CSim& sim, float sampleRate)
{
    // Also puts all channels back to rest, so what they were playing is lost.
    sim.sampleRate = sampleRate;
    return CSimInit(sim);
}

CSimStatus CSimProcess(CSim& sim, InputD in, OutputD out, int n)
{
    if (CSimUsesGeneralNewton(sim))
        return CSimProcessNewton(sim, in, out, n);
    return sim.nonlinear ? CSimProcessNewtonFast(sim, in, out, n) : CSimProcessLinear(sim, in, out, n);
}

bool CSimUsesGeneralNewton(const CSim& sim)
{
    return sim.nonlinear && !(sim.fast && sim.reduction.usable);
}

void CSimCopyValuesByIndex(CSim& destination, const CSim& source, double share)
{
    CopyEachChannel(destination, source, [share](auto& to, const auto& from) {
        // A share of 0.25 takes a node from 100 V to 125 V when the source has 200 V there.
        std::ranges::transform(to, from, to.begin(), [share](double a, double b) { return std::lerp(a, b, share); });
    });
}

void CSimCopyValuesById(CSim& destination, const CSim& source)
{
    CopyEachChannel(destination, source, [&](auto& to, const auto& from) {
        // Nodes without a counterpart keep their own voltage.
        for (const CSimNode& node : destination.nodes)
            if (const CSimNode* twin = CSimFindNode(source, node.id); twin && node.id != GroundNodeId)
                to[node.valueIndex] = from[twin->valueIndex];
    });
}

void CSimPrintStats(const CSim& sim)
{
    // Bound by position, so this must follow the order of the fields in CSimStats.
    const auto& [samples, fails, iterations, maxIterations] = sim.stats;
    const double average = samples == 0 ? 0 : static_cast<double>(iterations) / static_cast<double>(samples);

    HV_LOG(Info, LogSource, "total samples %lld, iterations %lld\n", samples, iterations);
    HV_LOG(Info, LogSource, "convergence iterations: avg %g, max %d, total fails %lld\n", average, maxIterations,
           fails);
}
