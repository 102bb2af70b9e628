/*
 * Connects the parameter slots to a TubePreFx. CreateEffect builds the effect, binds each slot to
 * one of its parameters by the table and then sets the defaults, while Command reads its meter.
 * The slots refer to parameters inside the effect, so a new effect needs them bound again.
 */
#include "engine/tubepre/HvTubePreC.h"

#include "engine/framework/MeterLevels.h"
#include "engine/tubepre/TubePreFx.h"

#include <new>

namespace
{
// Row i of the table is bound to slot i, so the rows must keep the order of ParamIndex.
struct SlotBinding
{
    const char* name;
    const FxUIFormat* format;
    FxParam TubePreFx::*param;
};

// clang-format off
constexpr SlotBinding Bindings[NumParams] = {
    { "Enable",    &OnOffFormat, &TubePreFx::enable },
    { "Drive",     &DriveFormat, &TubePreFx::drive },
    { "Out Gain",  &DbFormat,    &TubePreFx::outputGain },
    { "Bass",      &DbFormat,    &TubePreFx::bass },
    { "Mid",       &DbFormat,    &TubePreFx::mid },
    { "Treble",    &DbFormat,    &TubePreFx::treble },
    { "EQ Enable", &OnOffFormat, &TubePreFx::eqEnable },
    { "Fat",       &OnOffFormat, &TubePreFx::fat },
};
// clang-format on

std::unique_ptr<TubePreFx> TryNewEffect(const HvfxContext& context)
{
    try
    {
        return std::make_unique<TubePreFx>(context.sampRate, context.numIn);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}
} // namespace

bool HvTubePreC::CreateEffect(std::unique_ptr<HvfxContext>& newContext)
{
    std::unique_ptr<TubePreFx> preamp = IsContextSupported(*newContext) ? TryNewEffect(*newContext) : nullptr;
    // Nothing has been changed up to here: on failure the caller still owns newContext, and the
    // previous effect stays bound.
    if (!preamp)
        return false;

    for (int i = 0; const auto& [name, format, param] : Bindings)
        FxUIParamInit(params[i++], name, format, &(*preamp.*param));

    context = std::move(newContext);
    effect = std::move(preamp);
    ResetParamsToDefaults();
    return true;
}

void HvTubePreC::ResetParamsToDefaults()
{
    // The effect's own defaults: those of the slots are the plug-in's to change.
    for (FxUIParam& slot : params)
        if (slot.param)
            FxUIParamSetValue(slot, slot.param->defaultValue);
}

int HvTubePreC::Command(int id, CommandWord, CommandWord, CommandWord a3, CommandWord, CommandWord)
{
    // a3 carries the address of a MeterLevels. The downcast holds because CreateEffect puts
    // nothing but a TubePreFx into effect.
    if (auto* levels = reinterpret_cast<MeterLevels*>(a3); id == MeterLevelsCommand && levels && effect)
        levels->valid = static_cast<TubePreFx&>(*effect).ReadMeter(levels->level[0], levels->level[1]);
    return 0;
}
