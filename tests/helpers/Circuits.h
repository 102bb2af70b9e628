/*
 * Turns a table of circuit elements into a solver and runs a signal of voltages through it. A
 * netlist that does not build, or a run that fails, ends in an exception, so callers need not
 * check result codes.
 */
#pragma once

#include "engine/circuit/CSim.h"
#include "tests/helpers/Signals.h"

#include <stdexcept>

using Netlist = std::span<const CSimElement>;
using Volts = std::vector<double>;

inline CSimList ListOf(Netlist netlist)
{
    CSimList list;
    CSimListFromTable(list, netlist);
    return list;
}

inline CSimPtr BuildSolver(Netlist netlist, int outputNode, int channels = 1)
{
    CSimPtr sim = CSimNew(channels, Rate);
    if (CSimBuild(*sim, ListOf(netlist), outputNode) != CSimOk)
        throw std::runtime_error("The netlist does not build.");
    return sim;
}

inline Volts ToVolts(SignalView signal)
{
    return { signal.begin(), signal.end() };
}

/// Runs one channel through a solver or a pair.
template <class Circuit, class Process>
Volts Solve(Circuit& circuit, Volts signal, Process process)
{
    // The same buffer is input and output; the signal came by value, so the caller's copy keeps
    // its samples.
    double* const buffers[] = { signal.data() };
    if (process(circuit, buffers, buffers, static_cast<int>(signal.size())) != CSimOk)
        throw std::runtime_error("The circuit failed.");
    return signal;
}

inline Volts Solve(CSim& sim, Volts signal)
{
    return Solve(sim, std::move(signal), CSimProcess);
}
