/*
 * Holds the plain value behind a control and maps it to and from 0..1. A normalised write goes
 * through soft takeover and the mapping, then is clamped, stored, reported to the slot's callback
 * and handed to the linked FxParam. Binding frees an owned name and clears the flags, so an owned
 * name and flags have to be set after FxUIParamInit.
 */
#include "engine/framework/FxUIParam.h"

#include "engine/support/HvLog.h"

#include <algorithm>
#include <cmath>

namespace
{
using Pickup = FxUIParam::Pickup;

constexpr float PickupTolerance = 1.0f / 256;

// Armed settles which side the control stands on, and the side then stays until the value is
// reached or passed. With the value at 0.5, a control at 0.3 waits until about 0.496; a jump from
// 0.3 to 0.9 also counts, since passing the value is enough.
Pickup NextPickup(Pickup state, float control, float current)
{
    if (state == Pickup::Armed)
        state = control < current ? Pickup::ControlBelow : Pickup::ControlAbove;

    const bool reached = (state == Pickup::ControlBelow && control >= current - PickupTolerance) ||
                         (state == Pickup::ControlAbove && control <= current + PickupTolerance);
    return reached ? Pickup::PickedUp : state;
}

float UntaperedNorm(const FxUIParam& slot, float value)
{
    // Each limit is loaded once, so a rebind cannot alter the divisor between the test for zero
    // and the division.
    const float min = slot.min, max = slot.max;
    if (max == min)
        return 0;
    if (!slot.Has(FxUIParam::Logarithmic))
        return (value - min) / (max - min);
    // Logarithms need positive operands. From 20 to 20000, a value of 200 gives log(10) /
    // log(1000), a third.
    return min <= 0 || max <= 0 || value <= 0 ? 0 : std::log(value / min) / std::log(max / min);
}

ShortText DisplayText(const FxUIParam& slot)
{
    ShortText text{};
    if (const FxUIFormat* format = slot.format)
        FxUIFormatDisplayText(*format, slot.value, text);
    return text;
}
} // namespace

void FxUIParamClear(FxUIParam& slot)
{
    FxUIParamInit(slot, "", nullptr, nullptr);
}

void FxUIParamInit(FxUIParam& slot, const char* name, const FxUIFormat* format, FxParam* param)
{
    // Comes before the flags are cleared: without OwnsName, FxUIParamFree would return early and
    // keep the old text.
    FxUIParamFree(slot);
    slot.name = name;
    slot.format = format;
    slot.param = param;
    slot.flags = 0;
    slot.pickup = Pickup::PickedUp;
    slot.value = param ? param->value : 0;
    slot.min = param ? param->min : 0;
    slot.max = param ? param->max : 1;
    slot.defaultValue = param ? param->defaultValue : 0;
    slot.userData = nullptr;
    slot.callback = nullptr;
    slot.taper = 1;
}

void FxUIParamSetOwnedName(FxUIParam& slot, std::string_view name)
{
    slot.ownedName = StrDup(name);
    slot.name = slot.ownedName.c_str();
    slot.flags |= FxUIParam::OwnsName;
}

void FxUIParamFree(FxUIParam& slot)
{
    if (!slot.Has(FxUIParam::OwnsName))
        return;

    // The name is pointed away from the owned text before the swap destroys it.
    slot.name = "";
    slot.flags &= ~FxUIParam::OwnsName;
    HookString().swap(slot.ownedName);
}

float FxUIParamNormToValue(const FxUIParam& slot, float normalised)
{
    const float min = slot.min, max = slot.max, taper = slot.taper;

    float x = std::clamp(normalised, 0.0f, 1.0f);
    // A taper of 2 turns 0.5 into 0.25, which is 2.5 in a linear range from 0 to 10.
    if (taper != 1)
        x = std::pow(x, taper);

    if (slot.Has(FxUIParam::Logarithmic))
        return min <= 0 || max <= 0 ? 0 : min * std::pow(max / min, x);

    const float offset = (max - min) * x;
    // Steps are whole units counted from min, so a stepped range that starts at 0.5 yields 0.5,
    // 1.5 and so on.
    return (slot.Has(FxUIParam::Stepped) ? std::round(offset) : offset) + min;
}

float FxUIParamValueToNorm(const FxUIParam& slot, float value)
{
    const float taper = slot.taper;
    const float x = std::clamp(UntaperedNorm(slot, value), 0.0f, 1.0f);
    return taper == 1 ? x : std::pow(x, 1 / taper);
}

float FxUIParamGetNorm(const FxUIParam& slot)
{
    return FxUIParamValueToNorm(slot, slot.value);
}

void FxUIParamSetValue(FxUIParam& slot, float value)
{
    // NaN passes through the clamp, which is why the next line tests for it.
    value = std::clamp<float>(value, slot.min, slot.max);
    if (!std::isnan(value) && value != slot.value)
    {
        slot.value = value;
        if (slot.callback)
            slot.callback(slot, slot.userData, value);
        // Reads the slot again, so a value that the callback has stored there is the one handed
        // over.
        if (slot.param)
            FxParamHandOver(*slot.param, slot.value);
    }
    FxUIParamLog(slot);
}

void FxUIParamSetNorm(FxUIParam& slot, float normalised)
{
    // Comparisons with NaN are false, so an armed slot would otherwise settle on ControlAbove.
    if (std::isnan(normalised))
        return;

    slot.pickup = NextPickup(slot.pickup, normalised, FxUIParamGetNorm(slot));
    if (slot.pickup == Pickup::PickedUp)
        FxUIParamSetValue(slot, FxUIParamNormToValue(slot, normalised));
}

void FxUIParamLog(const FxUIParam& slot)
{
    HV_LOG(Debug, "FxUIParam", "%.127s %s\n", slot.name.load(), DisplayText(slot).data());
}
