#pragma once

#include <atomic>

class Fx;

/// One parameter of an effect. The control side hands values over; all else belongs to the processing thread.
struct FxParam
{
    using Callback = void (*)(FxParam& param, Fx* owner);

    float value = 0.5f;
    const char* name = "";
    float min = 0;
    float max = 1;
    float defaultValue = 0.5f;
    Callback callback = nullptr; ///< Runs after `value` has changed.
    Fx* owner = nullptr;

    std::atomic<float> pending = 0.5f;
    std::atomic<bool> dirty = false; ///< `pending` holds a value that processing has not taken yet.
};

/// Sets the parameter to its default and registers it with `owner`, if there is one.
void FxParamInit(FxParam& param, Fx* owner, const char* name, float min, float max, float defaultValue,
                 FxParam::Callback callback, bool callNow);

/// Control side, any thread: leaves a value for the next processing call. Never waits.
void FxParamHandOver(FxParam& param, float value);

/// Processing thread: takes a waiting value, clamped, unless the owner is in a transition.
void FxParamTakePending(FxParam& param);
