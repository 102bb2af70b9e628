#pragma once

#include "engine/presets/PresetRecord.h"

struct FactoryPreset
{
    char name[80];
    const float* values; ///< Plain values, in parameter order.
};

struct ProductIdentity
{
    int version; ///< Times 100.
};

/// Brings the presets of another plug name up to date as they are read.
struct PresetConverter
{
    const char* plugName;
    PresetPtr (*convert)(const PresetRecord& record); ///< Null leaves the record as it was read.
};

/// How a product describes itself to the classes that all of the maker's products share.
struct PluginPresetInfo
{
    const char* plugName;
    const FactoryPreset* factoryPresets; ///< The first holds the defaults.
    int numFactoryPresets;
    int numPresetValues;
    int bypassParamIndex; ///< The parameter that the host's bypass is the inverse of; negative for none.
    const ProductIdentity* productIdentity;
    const PresetConverter* presetConverters = nullptr;
    int numPresetConverters = 0;
};

/// This product's.
extern const PluginPresetInfo pluginPresetInfo;
