#include "engine/framework/FxParam.h"

#include "engine/framework/Fx.h"

#include <algorithm>

void FxParamInit(FxParam& param, Fx* owner, const char* name, float min, float max, float defaultValue,
                 FxParam::Callback callback, bool callNow)
{
    param.name = name ? name : "";
    param.min = min;
    param.max = max;
    param.pending = param.value = param.defaultValue = defaultValue;
    param.dirty = false;
    param.callback = callback;
    param.owner = owner;

    if (owner)
        owner->params.push_back(&param);
    if (callNow && callback)
        callback(param, owner);
}

void FxParamHandOver(FxParam& param, float value)
{
    param.pending = value;
    param.dirty = true;
}

void FxParamTakePending(FxParam& param)
{
    if (!param.dirty || (param.owner && !param.owner->IsIdle()))
        return;

    // The flag falls before the value is read, so a value stored meanwhile raises it again.
    if (!param.dirty.exchange(false))
        return;

    const float value = std::clamp(param.pending.load(), param.min, param.max);
    if (value == param.value)
        return;

    param.value = value;
    if (param.callback)
        param.callback(param, param.owner);
}
