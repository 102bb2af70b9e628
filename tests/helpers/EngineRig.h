#pragma once

#include "engine/framework/MeterLevels.h"
#include "engine/tubepre/HvTubePreC.h"
#include "tests/helpers/Signals.h"

#include <utility>

using Settings = std::vector<std::pair<ParamIndex, float>>;

/// An engine with an effect, and the few things that tests do with one.
struct EngineRig
{
    explicit EngineRig(const Settings& settings = {}, int numChannels = 1, float rate = Rate);

    void Set(ParamIndex index, float value) { FxUIParamSetValue(engine.GetParam(index), value); }
    void Set(const Settings& settings);

    /// Feeds the signal to every channel, and returns what the last one gives.
    Signal Run(Signal signal, int blockSize = 256);

    MeterLevels ReadMeter();

    HvTubePreC engine;
    int channels;
};
