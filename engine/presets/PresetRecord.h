#pragma once

#include "engine/support/AllocHooks.h"

#include <memory>
#include <span>

/// One preset: a name and plain parameter values.
struct PresetRecord : HookAllocated
{
    int numparam() const { return static_cast<int>(values.size()); }

    HookString name;
    HookString plug; ///< The product that the preset belongs to.
    int version = 0; ///< Of the product that wrote it.
    HookArray<float> values;
};

using PresetPtr = std::unique_ptr<PresetRecord>;
using PresetList = HookArray<PresetPtr>;

/// A record with `numparam` zeros; a negative count is 0.
PresetPtr PresetNew(std::string_view name, std::string_view plug, int version, int numparam);

void PresetSetName(PresetRecord& record, std::string_view name);

/// Puts a copy of `source` into `slot`, in place of what that held.
PresetRecord& PresetCopy(const PresetRecord& source, PresetPtr& slot);

/// Copies as many values as both sides hold.
void PresetSetValues(std::span<const float> values, PresetRecord& record);
