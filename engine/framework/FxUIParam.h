#pragma once

#include "engine/framework/FxParam.h"
#include "engine/framework/FxUIFormat.h"
#include "engine/support/AllocHooks.h"

/// A parameter slot: one engine parameter as hosts and controls see it. The slot outlives the effect behind it.
///
/// Writers take turns (the processor's lock sees to that). Readers take no lock, even while the slot is bound to a
/// new effect, which is why all that they read is atomic.
struct FxUIParam
{
    enum Flags : int
    {
        Logarithmic = 1 << 0,
        Stepped = 1 << 2,
        OwnsName = 1 << 3,
        AffectsLatency = 1 << 4
    };

    /// Soft takeover: a control that stands elsewhere takes over only when it reaches the value.
    enum class Pickup
    {
        Armed,
        ControlBelow,
        ControlAbove,
        PickedUp
    };

    using Callback = void (*)(FxUIParam& slot, void* userData, float value);

    bool Has(Flags flag) const { return (flags & flag) != 0; }

    std::atomic<const char*> name = "";
    std::atomic<const FxUIFormat*> format = nullptr;
    FxParam* param = nullptr; ///< Receives every new value.
    std::atomic<int> flags = 0;
    Pickup pickup = Pickup::PickedUp;
    std::atomic<float> value = 0;
    std::atomic<float> min = 0;
    std::atomic<float> max = 1;
    std::atomic<float> defaultValue = 0;
    void* userData = nullptr;
    Callback callback = nullptr;
    std::atomic<float> taper = 1; ///< The exponent of the normalised mapping; 1 is linear.
    HookString ownedName;         ///< What `name` points to while OwnsName is set.
};

/// Back to a nameless, unlinked slot from 0 to 1.
void FxUIParamClear(FxUIParam& slot);

/// Links the slot to `param`, which may be null, and copies its value, range and default.
void FxUIParamInit(FxUIParam& slot, const char* name, const FxUIFormat* format, FxParam* param);

/// Names the slot with a copy of `name`, for names that are made at run time.
void FxUIParamSetOwnedName(FxUIParam& slot, std::string_view name);

/// Frees an owned name, and leaves an empty one.
void FxUIParamFree(FxUIParam& slot);

// Between plain values and the range 0..1 of hosts and controls. Both directions clamp.
float FxUIParamNormToValue(const FxUIParam& slot, float normalised);
float FxUIParamValueToNorm(const FxUIParam& slot, float value);
float FxUIParamGetNorm(const FxUIParam& slot);

/// Stores the value, clamped, and hands it to the effect. NaN leaves the slot as it was.
void FxUIParamSetValue(FxUIParam& slot, float value);

/// The same for a normalised value, once soft takeover lets it through.
void FxUIParamSetNorm(FxUIParam& slot, float normalised);

/// Writes name and display text at level Debug.
void FxUIParamLog(const FxUIParam& slot);
