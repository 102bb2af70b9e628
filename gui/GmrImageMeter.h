#pragma once

#include "gui/widgets/HvImageMeter.h"

/// Glowmere's VU meter: the engine's output peaks from -30 to +3 dB, falling 10 dB a second.
class GmrImageMeter final : public HvImageMeter
{
public:
    explicit GmrImageMeter(HvProcessor& processor) : HvImageMeter(processor, FloorDb, CeilingDb, ReleaseDbPerTick) {}

    void readMeterLevels(MeterLevels& levels) override
    {
        owner.getMeterLevels(MeterLevelsCommand, 0, 0, reinterpret_cast<HvProcessor::CommandWord>(&levels), 0, 0);
    }

private:
    static constexpr float FloorDb = -30, CeilingDb = 3, ReleaseDbPerTick = 0.5f;
};
