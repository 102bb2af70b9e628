#pragma once

#include <algorithm>

/// How a needle moves: up at once, and down by at most `release` at each tick. All in dB.
struct MeterBallistics
{
    void init(float floorDb, float ceilingDb, float releaseDb) { *this = { floorDb, ceilingDb, releaseDb, floorDb }; }

    /// Without a valid reading the needle heads for the floor.
    void update(float value, bool valid)
    {
        const float target = valid && value > floor ? std::min(value, ceiling) : floor;
        level = std::max(target, level - release);
    }

    /// 0 at the floor, and 1 at 0 dB.
    float getFraction() const { return 1 - level / floor; }

    float floor = 0, ceiling = 0, release = 0, level = 0;
};
