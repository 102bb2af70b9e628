#pragma once

#include "engine/circuit/CSimList.h"
#include "engine/circuit/CSimReduction.h"
#include "engine/circuit/Matrix.h"
#include "engine/dsp/Buffers.h"

#include <memory>

enum CSimStatus : int
{
    CSimOk = 0,
    CSimFloatingSource = -1, ///< A voltage source has neither terminal at ground.
    CSimNoUnknowns = -2,
    CSimZeroResistance = -3,
    CSimNoInputNode = -6, ///< Node 1 is missing, or no source drives it.
    CSimNoOutputNode = -7,
    CSimSingular = -8,
    CSimNoControlNode = -9,
    CSimOpAmpOnKnownNode = -11 ///< A source drives an op-amp's output or its inverting input.
};

struct CSimChannel
{
    HookArray<double> values;  ///< By value index.
    HookArray<double> history; ///< The values of the previous sample.
};

/// What a driven node adds to the right-hand side: rhs[row] += gain × values[valueIndex].
struct CSimCoupling
{
    double gain;
    int row, valueIndex;
};

struct CSimStats
{
    void Record(bool converged, int solves)
    {
        ++samples;
        fails += !converged;
        iterations += converged ? solves : 0;
        maxIterations = std::max(maxIterations, converged ? solves : 0);
    }

    bool operator==(const CSimStats&) const = default;

    long long samples = 0;
    long long fails = 0;      ///< Samples that kept their last iterate without having converged.
    long long iterations = 0; ///< Of the samples that converged.
    int maxIterations = 0;
};

/// Simulates one netlist sample by sample, for independent channels: nodal analysis with backward-Euler companion
/// models, and Newton's method where there are nonlinear sources. Nothing allocates after CSimBuild.
/// One thread at a time.
struct CSim : HookAllocated
{
    float sampleRate = 0; ///< Hz.
    int numChannels = 0;
    bool fast = true; ///< Solve a nonlinear circuit through its reduction. Read by CSimInit.
    CSimList elements;
    HookArray<CSimChannel> channels;

    // From numbering the nodes.
    HookArray<CSimNode> nodes;        ///< In ascending id, which is the order of a channel's values.
    HookArray<int> unknownValueIndex; ///< For each unknown, the index of its value.
    int numUnknowns = 0;
    int inputIndex = 0, outputIndex = 0; ///< Value indices.
    bool nonlinear = false;

    // The equations: matrix × unknowns = rhs. Solving factors the one and overwrites the other.
    Matrix matrix;
    HookArray<double> rhs, previousIterate, rowScales;
    HookArray<int> pivots;

    // From CSimInit.
    HookArray<double> constantRhs;
    HookArray<const CSimEntry*> capacitors, inductors, nonlinearSources;
    HookArray<CSimCoupling> inputCouplings;
    CSimReduction reduction;

    CSimStats stats;
    double absoluteThreshold = 1e-6; ///< An unknown smaller than this converges absolutely, a larger one relatively.
    double convergenceLimit = 1e-12; ///< For the sum of the squared changes.
    int iterationLimit = 10;         ///< Iterations after a sample's first solve.
};

using CSimPtr = std::unique_ptr<CSim>;

CSimPtr CSimNew(int channels, float sampleRate);

/// Takes the list, numbers its nodes, allocates and initialises. Call it once; after a failure only free the solver.
CSimStatus CSimBuild(CSim& sim, CSimList list, int outputNodeId);

/// Takes up the current element values and puts every channel to rest at the DC operating point.
CSimStatus CSimInit(CSim& sim);

CSimStatus CSimSetRate(CSim& sim, float sampleRate);

/// Runs the form that suits the circuit. `in` and `out` may be the same. A singular matrix ends the block early.
CSimStatus CSimProcess(CSim& sim, InputD in, OutputD out, int n);

/// A linear circuit through its reduction: one small matrix-vector product for each sample.
CSimStatus CSimProcessLinear(CSim& sim, InputD in, OutputD out, int n);

/// Newton's method on the reduced circuit.
CSimStatus CSimProcessNewtonFast(CSim& sim, InputD in, OutputD out, int n);

/// The general form, and the reference for the other two: every iteration stamps and solves the whole circuit.
CSimStatus CSimProcessNewton(CSim& sim, InputD in, OutputD out, int n);

bool CSimUsesGeneralNewton(const CSim& sim);

/// Lets `destination`, a solver of the same netlist, carry on from where `source` stands, or from that `share` of the
/// way there.
void CSimCopyValuesByIndex(CSim& destination, const CSim& source, double share = 1);

/// The same between different netlists, for the node voltages that they have in common.
void CSimCopyValuesById(CSim& destination, const CSim& source);

/// Logs at level Info.
void CSimPrintStats(const CSim& sim);

inline void CSimFree(CSimPtr& sim)
{
    sim.reset();
}
