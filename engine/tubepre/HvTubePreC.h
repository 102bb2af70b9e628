#pragma once

#include "engine/framework/HvfxC.h"

/// The slots, in the order in which hosts, saved states and presets know them.
enum ParamIndex : int
{
    Enable,
    Drive,
    OutGain,
    Bass,
    Mid,
    Treble,
    EqEnable,
    Fat,
    NumParams
};

/// Glowmere's engine: a TubePreFx behind eight slots. It answers MeterLevelsCommand.
class HvTubePreC : public HvfxC
{
public:
    HvTubePreC() : HvfxC(NumParams) {}

    bool CreateEffect(std::unique_ptr<HvfxContext>& newContext) override;
    int Command(int id, CommandWord a1, CommandWord a2, CommandWord a3, CommandWord a4, CommandWord a5) override;

    void ResetParamsToDefaults();
};
