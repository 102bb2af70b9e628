#pragma once

#include "engine/circuit/CSimCurve.h"

// Currents of one triode against its grid-to-cathode voltage.
extern const CSimCurve TriodePlateCurve;
extern const CSimCurve TriodeGridCurve;
