/*
 * Computes how a circuit, with its nonlinear currents taken as given, responds to each driver, and
 * condenses that into weights for the quantities that a sample needs. Building lists those
 * quantities and sizes the storage. Updating solves the factored matrix for one driver after
 * another, each filling its own column, and then reads every probe from every column. Probes and
 * columns take their order from the same element lists, so state i is probe i and driver
 * FirstStateDriver + i.
 */
#include "engine/circuit/CSimReduction.h"

#include "engine/circuit/CSimKernel.h"
#include "engine/circuit/CSimSteps.h"

namespace
{
void ListProbes(CSim& sim)
{
    // The states must come first: with two capacitors and one inductor they are probes 0 to 2, and
    // the output is probe 3.
    auto& probes = sim.reduction.probes;
    for (const CSimEntry* capacitor : sim.capacitors)
        probes.push_back({ capacitor->a.valueIndex, capacitor->b.valueIndex });
    for (const CSimEntry* inductor : sim.inductors)
        probes.push_back({ inductor->control1.valueIndex });
    sim.reduction.numStates = static_cast<int>(probes.size());

    probes.push_back({ sim.outputIndex });

    for (const CSimEntry* source : sim.nonlinearSources)
        probes.push_back({ source->control1.valueIndex, source->control2.valueIndex });
    if (sim.nonlinear)
        for (const int valueIndex : sim.unknownValueIndex)
            probes.push_back({ valueIndex });
}

/// Solves the constant matrix for one driver after the other.
class ResponseSolver
{
public:
    explicit ResponseSolver(CSim& solver) : sim(solver), response(solver.reduction.responses.data())
    {
        // A driver sets only its own slots, so the other known voltages must already read as zero
        // in its column.
        std::ranges::fill(sim.reduction.responses, 0);
    }

    void AddConstantSources()
    {
        const auto& values = sim.channels.front().values;
        // Inductor currents and the input are left out because they are drivers of their own.
        for (const CSimNode& node : sim.nodes)
            if (!node.IsUnknown() && node.kind != CSimNode::Kind::InductorCurrent && node.id != InputNodeId)
                response[node.valueIndex] = values[node.valueIndex];

        VectorCopy(sim.rhs.data(), sim.constantRhs.data(), sim.numUnknowns);
        Solve();
    }

    void AddInput()
    {
        response[sim.inputIndex] = 1;
        std::ranges::fill(sim.rhs, 0);
        Solve();
    }

    void AddCurrent(const CSimEntry& element, double amperes)
    {
        // The inductor update in Solve reads this slot as history, so the new current includes the
        // ampere that flowed before.
        if (element.type == CSimType::Inductor)
            response[element.control1.valueIndex] = amperes;
        std::ranges::fill(sim.rhs, 0);
        CSimStampCurrent(sim, element, amperes);
        Solve();
    }

private:
    /// Completes a response whose known voltages and whose inductor history are in place.
    void Solve()
    {
        for (const CSimCoupling& coupling : sim.inputCouplings)
            sim.rhs[coupling.row] += coupling.gain * response[coupling.valueIndex];

        CSimSolveInto(sim, response);
        CSimUpdateInductors(sim, response, response);
        // Moves on to the next column, so the Add calls must come in the order of the drivers.
        response += sim.nodes.size();
    }

    CSim& sim;
    double* response;
};
} // namespace

void CSimReductionBuild(CSim& sim)
{
    CSimReduction& reduction = sim.reduction;
    ListProbes(sim);

    for (const CSimEntry* source : sim.nonlinearSources)
    {
        // Gives +1 for the input at the first control node, -1 at the second, and 0 at both or
        // neither.
        const int inputShare = (source->ctl1 == InputNodeId) - (source->ctl2 == InputNodeId);
        reduction.sources.push_back({ *source->curve, CurveToCubics(*source->curve), BothLanes(inputShare) });
    }

    // NumDrivers counts the sources, so they have to be listed by now. With 3 states, 1 source and
    // 10 nodes there are 6 drivers and 60 responses.
    reduction.responses.resize(reduction.NumDrivers() * sim.nodes.size());
    reduction.weights.resize(reduction.NumDrivers() * reduction.probes.size());
    reduction.scratch.resize(CSimKernelScratchSize(reduction));
}

void CSimReductionUpdate(CSim& sim)
{
    ResponseSolver solver(sim);
    solver.AddConstantSources();
    solver.AddInput();
    // One volt remembered by a capacitor acts as a current of minus its conductance: 1 µF at 48000
    // Hz gives -0.048 A.
    for (const CSimEntry* capacitor : sim.capacitors)
        solver.AddCurrent(*capacitor, -CSimConductance(sim, *capacitor));
    for (const CSimEntry* inductor : sim.inductors)
        solver.AddCurrent(*inductor, 1);
    for (const CSimEntry* source : sim.nonlinearSources)
        solver.AddCurrent(*source, 1);

    CSimReduction& reduction = sim.reduction;
    Lanes* weight = reduction.weights.data();
    // The weights of one probe lie side by side, one for each driver, although the responses are
    // stored by columns.
    for (const CSimReduction::Probe probe : reduction.probes)
        for (int driver = 0; driver < reduction.NumDrivers(); ++driver)
            *weight++ = BothLanes(probe.Read(&reduction.responses[driver * sim.nodes.size()]));
}
