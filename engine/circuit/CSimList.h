#pragma once

#include "engine/circuit/CSimElement.h"

/// A quantity that the solver keeps a value of: a node's voltage, or a current.
struct CSimNode
{
    enum class Kind
    {
        Unknown,        ///< A node's voltage, to be solved for.
        Driven,         ///< A node of an input source.
        Constant,       ///< Ground, or a node of a DC source.
        OpAmpCurrent,   ///< An op-amp's output current, to be solved for.
        InductorCurrent ///< Integrated after each sample.
    };

    bool IsUnknown() const { return kind == Kind::Unknown || kind == Kind::OpAmpCurrent; }

    int id = 0; ///< 0 for ground and for currents.
    Kind kind = Kind::Unknown;
    int valueIndex = 0;    ///< Into a channel's values.
    int unknownIndex = -1; ///< Its row and column, if it is unknown.
};

/// A netlist row whose value may change, with the nodes that numbering found for it.
struct CSimEntry : CSimElement
{
    CSimEntry(const CSimElement& row) : CSimElement(row) {}

    bool TouchesUnknown() const { return a.IsUnknown() || b.IsUnknown(); }

    CSimNode a, b;
    CSimNode control1; ///< For an op-amp its output; for an inductor its current.
    CSimNode control2; ///< For an op-amp its output current.
};

using CSimList = HookArray<CSimEntry>;

/// Appends a copy of each row.
void CSimListFromTable(CSimList& list, std::span<const CSimElement> rows);

/// The first entry of that name, or null.
CSimEntry* CSimFindElement(CSimList& list, std::string_view name);

/// Between two lists of the same netlist.
void CSimCopyElementValues(CSimList& destination, const CSimList& source);
