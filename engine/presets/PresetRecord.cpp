/*
 * Creates, copies and changes preset records, which own their text and values.
 */
#include "engine/presets/PresetRecord.h"

#include <algorithm>

PresetPtr PresetNew(std::string_view name, std::string_view plug, int version, int numparam)
{
    auto record = std::make_unique<PresetRecord>();
    record->name = StrDup(name);
    record->plug = StrDup(plug);
    record->version = version;
    record->values.resize(std::max(numparam, 0));
    return record;
}

void PresetSetName(PresetRecord& record, std::string_view name)
{
    record.name = StrDup(name);
}

PresetRecord& PresetCopy(const PresetRecord& source, PresetPtr& slot)
{
    // The copy is finished before the slot lets go of its old record, so `source` may be that very
    // record.
    slot = std::make_unique<PresetRecord>(source);
    return *slot;
}

void PresetSetValues(std::span<const float> values, PresetRecord& record)
{
    // The record keeps its size: eight values for a record of six fill six.
    std::copy_n(values.begin(), std::min(values.size(), record.values.size()), record.values.begin());
}
