#pragma once

// Netlists. Node 0 is ground and node 1 the input; other ids are free.

#include "engine/circuit/CSimCurve.h"

constexpr int GroundNodeId = 0;
constexpr int InputNodeId = 1;

enum class CSimType
{
    Resistor,
    Capacitor,
    Inductor,
    InputSource,
    DcSource,
    CurrentSource,
    NonlinearSource,
    OpAmp
};

/// One row of a netlist. Write rows with the functions below.
struct CSimElement
{
    CSimType type;
    int nodeA, nodeB;
    double value;
    const char* name; ///< Need not be unique.
    int ctl1 = 0, ctl2 = 0;
    const CSimCurve* curve = nullptr;
};

constexpr CSimElement Resistor(const char* name, int a, int b, double ohms)
{
    return { CSimType::Resistor, a, b, ohms, name };
}

constexpr CSimElement Capacitor(const char* name, int a, int b, double farads)
{
    return { CSimType::Capacitor, a, b, farads, name };
}

constexpr CSimElement Inductor(const char* name, int a, int b, double henries)
{
    return { CSimType::Inductor, a, b, henries, name };
}

/// Between ground and node 1, whose voltage each input sample becomes.
constexpr CSimElement InputSource(const char* name, int a, int b, double initialVolts = 0)
{
    return { CSimType::InputSource, a, b, initialVolts, name };
}

/// One terminal must be ground.
constexpr CSimElement DcSource(const char* name, int a, int b, double volts)
{
    return { CSimType::DcSource, a, b, volts, name };
}

/// The current flows from `a` through the source to `b`.
constexpr CSimElement CurrentSource(const char* name, int a, int b, double amperes)
{
    return { CSimType::CurrentSource, a, b, amperes, name };
}

/// A current from `a` to `b` that follows `curve` of the voltage from `controlPlus` to `controlMinus`.
constexpr CSimElement NonlinearSource(const char* name, int a, int b, int controlPlus, int controlMinus,
                                      const CSimCurve& curve)
{
    return { CSimType::NonlinearSource, a, b, 0, name, controlPlus, controlMinus, &curve };
}

/// Ideal: it drives `output` so that `inverting` stays at the voltage of `reference`.
constexpr CSimElement OpAmp(const char* name, int inverting, int reference, int output)
{
    return { CSimType::OpAmp, inverting, reference, 0, name, output };
}
