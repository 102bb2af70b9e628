#pragma once

// The steps that the solver's source files share.

#include "engine/circuit/CSim.h"

// Numbering

/// Fills the node list and every entry's nodes, and checks the netlist.
CSimStatus CSimNumberNodes(CSim& sim, int outputNodeId);

/// Null when the netlist has no such node.
const CSimNode* CSimFindNode(const CSim& sim, int id);

// Stamping

struct CSimStampMode
{
    bool matrix = true;
    bool rhs = true;
    bool constantOnly = false; ///< Leave out what changes from sample to sample.
    bool dc = false;           ///< Capacitors are open and inductors short.
};

/// Of a resistor, or of the companion model of a capacitor or an inductor. In siemens.
double CSimConductance(const CSim& sim, const CSimEntry& element, bool dc = false);

/// Adds to the right-hand side a current from the element's node A to its node B.
void CSimStampCurrent(CSim& sim, const CSimEntry& element, double amperes);

/// Adds one element to the equations; a nonlinear one is linearised at the channel's values.
CSimStatus CSimStamp(CSim& sim, const CSimEntry& element, const CSimChannel& channel, CSimStampMode mode);

/// Clears the equations and stamps every element.
CSimStatus CSimStampAll(CSim& sim, const CSimChannel& channel, CSimStampMode mode);

/// Refills the lists of capacitors, inductors, nonlinear sources and input couplings.
CSimStatus CSimSetupCompanions(CSim& sim);

// Solving

/// Factors the matrix in place.
CSimStatus CSimFactor(CSim& sim);

/// Solves for the right-hand side with the factored matrix, and writes the unknowns among `values`.
void CSimSolveInto(CSim& sim, double* values);

/// Whether the solution in the right-hand side is close enough to the previous iterate.
bool CSimConverged(const CSim& sim);

/// Adds one sample's change to each inductor's current.
void CSimUpdateInductors(const CSim& sim, double* values, const double* history, bool dc = false);

// Channel 0's operating point, of a linear circuit and of a nonlinear one.
CSimStatus CSimSolveLinearDC(CSim& sim);
CSimStatus CSimSolveDC(CSim& sim);

/// The general form for one channel.
CSimStatus CSimProcessChannel(CSim& sim, CSimChannel& channel, const double* in, double* out, int n);
