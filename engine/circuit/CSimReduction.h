#pragma once

// The one idea that makes the solver cheap.
//
// Take the nonlinear sources out of a circuit and treat their currents I as given. What is left is linear, with a
// matrix M that is the same at every sample:
//
//     M x = B d        d = (1, input, capacitor voltages and inductor currents of the previous sample, I)
//
// So x = R d, where R = M⁻¹ B has one column for each of these "drivers" and is computed once, by CSimInit. Whatever
// we want to know at a sample (the output, the next state, a control voltage) is a difference of two rows of R, times
// d. For a linear circuit that is all.
//
// The currents follow from their control voltages, v = v₀ + K I and I = f(v), where v₀ is what the other drivers
// contribute. Linearising f at the last guess v, with slopes G, gives Newton's step as
//
//     (1 - G K) I = f(v) + G (v₀ - v)
//
// These are the iterates of Newton's method on the whole circuit, from one equation for each nonlinear source.

#include "engine/circuit/CSimCurve.h"
#include "engine/circuit/Lanes.h"

struct CSim;

struct CSimReduction
{
    /// The order of the drivers: these two, the states, the nonlinear currents.
    enum Driver
    {
        ConstantDriver,
        InputDriver,
        FirstStateDriver
    };

    /// The difference of two of a channel's values; slot 0 is ground.
    struct Probe
    {
        double Read(const double* values) const { return values[plus] - values[minus]; }

        int plus, minus = 0;
    };

    struct Source
    {
        CSimCurve curve;
        HookArray<CurveCubic> cubics;
        Lanes inputShare; ///< +1 or -1 where the input node is one of the control nodes.
    };

    int NumDrivers() const { return FirstStateDriver + numStates + static_cast<int>(sources.size()); }

    /// False when M is singular: the nonlinear sources alone hold some node, and only the general form can solve it.
    bool usable = false;

    int numStates = 0;
    HookArray<Source> sources;
    HookArray<Probe> probes;     ///< The states, the output and, for Newton, the control voltages and the unknowns.
    HookArray<double> responses; ///< R by columns: for each driver, all values that one unit of it causes.
    HookArray<Lanes> weights;    ///< For each probe, what it reads from each column of R.
    HookArray<Lanes> scratch;    ///< Working space for circuits whose sizes are known only at run time.
};

/// Allocates everything and fixes all that does not depend on element values. Needs the work lists.
void CSimReductionBuild(CSim& sim);

/// Computes R and the weights, without allocating. Needs the constant matrix factored in `sim.matrix`.
void CSimReductionUpdate(CSim& sim);
