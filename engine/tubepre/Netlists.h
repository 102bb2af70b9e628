#pragma once

#include "engine/circuit/CSimElement.h"
#include "engine/tubepre/TriodeCurves.h"

// clang-format off

/// The tone stack: an inverting buffer, then an active three-band network. Each pot is two resistors, "a" and "b",
/// that meet at the wiper; here they stand at the centre.
inline constexpr CSimElement EqNetlist[] = {
    InputSource("Vin",  0,  1),

    // Buffer
    Capacitor  ("C1",   1,  2, 1e-6),
    Resistor   ("R1",   2,  3, 100e3),
    Resistor   ("R2",   3,  4, 100e3),
    OpAmp      ("IC1",  3,  0, 4),
    Capacitor  ("C2",   4,  5, 1e-6),

    // Bass
    Resistor   ("R3",   5,  6, 11e3),
    Resistor   ("P4a",  6,  7, 50e3),
    Resistor   ("P4b",  7,  8, 50e3),
    Capacitor  ("C3",   6,  8, 50e-9),
    Resistor   ("R3",   8, 14, 11e3),

    // Mid
    Resistor   ("R4",   5,  9, 3.6e3),
    Resistor   ("P5a",  9, 10, 50e3),
    Resistor   ("P5b", 10, 11, 50e3),
    Capacitor  ("C4",   9, 11, 5e-9),
    Resistor   ("R4",  11, 14, 3.6e3),

    // Treble
    Resistor   ("R6",   5, 15, 1.8e3),
    Resistor   ("P7a", 15, 12, 250e3),
    Resistor   ("P7b", 12, 16, 250e3),
    Resistor   ("R6",  16, 14, 1.8e3),

    // The three wipers meet at the output stage.
    Resistor   ("R8",   7, 13, 11e3),
    Capacitor  ("C5",  10, 13, 22e-9),
    Capacitor  ("C6",  12, 13, 5e-9),
    OpAmp      ("IC2", 13,  0, 14),
};

constexpr int EqOutputNode = 14;

/// Ck1, the first stage's cathode capacitor, is what Fat switches. In farads.
constexpr double CathodeCapacitorFat  = 22e-6;
constexpr double CathodeCapacitorLean = 1e-9;

/// The amplifier: two common-cathode triode stages. Only the second is driven hard enough to draw grid current.
inline constexpr CSimElement AmpNetlist[] = {
    InputSource    ("Vin",    0, 1),
    DcSource       ("Vsup",   0, 4, 286.0),

    // Grid 1, cathode 2, plate 3
    Resistor       ("Rk1",    2, 0, 1.5e3),
    Capacitor      ("Ck1",    2, 0, CathodeCapacitorFat),
    NonlinearSource("plate1", 3, 2, 1, 2, TriodePlateCurve),
    Resistor       ("Rp1",    4, 3, 100e3),
    Capacitor      ("Cout1",  3, 5, 47e-9),
    Resistor       ("Rout1",  5, 0, 1e6),

    // Grid 5, cathode 6, plate 7
    NonlinearSource("grid2",  5, 6, 5, 6, TriodeGridCurve),
    Resistor       ("Rk2",    6, 0, 1.5e3),
    Capacitor      ("Ck2",    6, 0, 22e-6),
    NonlinearSource("plate2", 7, 6, 5, 6, TriodePlateCurve),
    Resistor       ("Rp2",    4, 7, 100e3),
    Capacitor      ("Cout2",  7, 8, 47e-9),
    Resistor       ("Rout2",  8, 0, 1e6),
};

constexpr int AmpOutputNode = 8;

// clang-format on
