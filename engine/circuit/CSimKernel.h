#pragma once

#include "engine/circuit/CSimReduction.h"

/// How many Lanes of working space the per-sample loop needs for a circuit of this shape.
std::size_t CSimKernelScratchSize(const CSimReduction& reduction);
