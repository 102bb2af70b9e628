#pragma once

#include "engine/support/AllocHooks.h"

/// The sample rate and the channel counts that an effect is built for.
class HvfxContext : public HookAllocated
{
public:
    virtual ~HvfxContext() = default;

    virtual bool Equals(const HvfxContext* other) const
    {
        return other && numIn == other->numIn && numSc == other->numSc && numOut == other->numOut &&
               sampRate == other->sampRate;
    }

    float sampRate = 48000; ///< Hz.
    int numIn = 2;
    int numSc = 0; ///< Side-chain inputs.
    int numOut = 2;
};
