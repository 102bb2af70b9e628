/*
 * Holds the factory presets and the identity of the product as compile-time tables, gathered in
 * pluginPresetInfo for the shared processor code. The rows are plain values, not normalised ones,
 * and are matched to the engine's slots by position alone.
 */
#include "engine/tubepre/HvTubePreC.h"
#include "plugin/PluginPresetInfo.h"

namespace
{
// clang-format off
//                                                 Enable  Drive  Out Gain  Bass   Mid  Treble  EQ  Fat
constexpr float Default[NumParams]            = {    1,     5,      0,      0,      0,    0,    1,  0 };
// The language fills a row that is too short with zeros and reports nothing, so a new parameter
// needs a value in each row.
constexpr float WarmAMix[NumParams]           = {    1,     2.5f,   0,      6,     -2,    3,    1,  0 };
constexpr float CleanBass[NumParams]          = {    1,     0,      0,      6,      0,    0,    1,  0 };
constexpr float CleanMid[NumParams]           = {    1,     0,      0,      0,      6,    0,    1,  0 };
constexpr float CleanTreble[NumParams]        = {    1,     0,      0,      0,      0,    6,    1,  0 };
constexpr float ChannelBassBoost[NumParams]   = {    1,     5,      0,      5,      0,    0,    1,  1 };
constexpr float ChannelMidBoost[NumParams]    = {    1,     5,      0,      0,      5,    0,    1,  1 };
constexpr float ChannelTrebleBoost[NumParams] = {    1,     5,      0,      0,      0,    5,    1,  1 };
constexpr float SubtleTubeWarmth[NumParams]   = {    1,     4,      0,      0,      0,    0,    1,  0 };
constexpr float TubeCrunch[NumParams]         = {    1,     6.6f,  -2.8f,   0.24f,  0,    0,    1,  1 };

// The first entry has a second role: HvProcessor takes both the starting values and the defaults
// of the parameters from it. Putting another preset on top would change them.
constexpr FactoryPreset FactoryPresets[] = {
    { "Default",              Default },
    { "Warm-a-mix",           WarmAMix },
    { "Clean Bass",           CleanBass },
    { "Clean Mid",            CleanMid },
    { "Clean Treble",         CleanTreble },
    { "Channel Bass Boost",   ChannelBassBoost },
    { "Channel Mid Boost",    ChannelMidBoost },
    { "Channel Treble Boost", ChannelTrebleBoost },
    { "Subtle Tube Warmth",   SubtleTubeWarmth },
    { "Tube Crunch",          TubeCrunch },
};
// clang-format on

constexpr ProductIdentity Identity{ .version = 107 };
} // namespace

// constinit has the object ready before any dynamic initialisation, so other static objects may
// read it. The slot at bypassParamIndex is the one that HvProcessor::initialise wraps in the
// host's bypass switch.
constinit const PluginPresetInfo pluginPresetInfo{
    .plugName = "Glowmere",
    .factoryPresets = FactoryPresets,
    .numFactoryPresets = std::size(FactoryPresets),
    .numPresetValues = NumParams,
    .bypassParamIndex = Enable,
    .productIdentity = &Identity,
};
