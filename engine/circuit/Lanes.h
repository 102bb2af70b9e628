#pragma once

/// Two channels' values side by side in one SSE2 register. Arithmetic and `mask ? a : b` work lane by lane, and a
/// plain number stands for itself in both lanes.
using Lanes = double __attribute__((vector_size(16)));

/// The result of comparing Lanes: -1 where true, 0 where false.
using LaneMask = decltype(Lanes{} < Lanes{});

/// A whole number in each lane.
using LaneCounts = LaneMask;

constexpr int LaneCount = 2;
constexpr LaneMask NoLane{ 0, 0 }, EveryLane{ -1, -1 };

inline Lanes BothLanes(double value)
{
    return Lanes{ value, value };
}

inline bool AnyLane(LaneMask mask)
{
    return (mask[0] | mask[1]) != 0;
}

inline LaneMask IsSmaller(Lanes value, double magnitude)
{
    return value * value < magnitude * magnitude;
}
