/*
 * Checks the parameter that a user interface sees and the engine parameter linked to it. Values
 * are converted between plain and normalised form, clamped, logged, reported to a callback and
 * left pending in the linked parameter until it takes them. Further tests cover NaN, soft takeover
 * and ownership of the name.
 */
#include "engine/framework/FxUIParam.h"
#include "tests/helpers/Environment.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Keeps both halves of the link together, since the interface side is given the address of linked.
struct Slot : FxUIParam
{
    Slot(float lowest, float highest, float initial)
    {
        FxParamInit(linked, nullptr, "linked", lowest, highest, initial, nullptr, false);
        FxUIParamInit(*this, "Slot", &DbFormat, &linked);
    }

    FxParam linked;
};
} // namespace

TEST(FxUIParam, MapsBetweenPlainAndNormalised)
{
    struct Case
    {
        float min, max;
        int flags;
        float taper, normalised, plain, normalisedAgain;
    };
    // The taper is an exponent: 0.5 squared of 100 is 25. The logarithmic midpoint is 20 *
    // sqrt(1000) = 632.456, and a range starting at 0 has none, so it yields 0. Steps round before
    // they map back: 0.46 becomes 4.6, then 5, then 0.5. An empty range gives 0 rather than a
    // division by zero.
    for (auto [min, max, flags, taper, normalised, plain, normalisedAgain] : {
             Case{ -12, 12, 0, 1, 0.75f, 6, 0.75f },
             Case{ -12, 12, 0, 1, 1.3f, 12, 1 },
             Case{ 0, 100, 0, 2, 0.5f, 25, 0.5f },
             Case{ 20, 20000, FxUIParam::Logarithmic, 1, 0.5f, 632.456f, 0.5f },
             Case{ 0, 20000, FxUIParam::Logarithmic, 1, 0.5f, 0, 0 },
             Case{ 0, 10, FxUIParam::Stepped, 1, 0.44f, 4, 0.4f },
             Case{ 0, 10, FxUIParam::Stepped, 1, 0.46f, 5, 0.5f },
             Case{ 3, 3, 0, 1, 0.5f, 3, 0 },
         })
    {
        Slot slot(min, max, min);
        slot.flags = flags;
        slot.taper = taper;
        EXPECT_NEAR(FxUIParamNormToValue(slot, normalised), plain, 1e-3);
        EXPECT_NEAR(FxUIParamValueToNorm(slot, plain), normalisedAgain, 1e-6) << plain;
    }
}

TEST(FxUIParam, HandsOverChangesClampedAndLogsEveryStore)
{
    LogCapture log(LogDebug);
    Slot slot(0, 10, 5);
    float reported = 0;
    slot.userData = &reported;
    slot.callback = [](FxUIParam&, void* userData, float value) { *static_cast<float*>(userData) = value; };

    // Storing the value already present is logged but leaves nothing pending.
    FxUIParamSetValue(slot, 5);
    EXPECT_FALSE(slot.linked.dirty);

    FxUIParamSetValue(slot, 20);
    // Stands in for the engine, which takes the value over at a time of its own.
    FxParamTakePending(slot.linked);
    EXPECT_EQ(slot.linked.value, 10);
    EXPECT_EQ(reported, 10);
    EXPECT_EQ(log.Take(), "FxUIParam Slot 5.0 dB\nFxUIParam Slot 10.0 dB\n");
}

TEST(FxUIParam, IgnoresNaN)
{
    Slot slot(0, 10, 5);
    // Comparisons with NaN are false, so neither clamping nor a test for change can be relied on
    // to stop it.
    FxUIParamSetValue(slot, NAN);
    FxUIParamSetNorm(slot, NAN);
    EXPECT_EQ(slot.value, 5);
    EXPECT_FALSE(slot.linked.dirty);
}

TEST(FxUIParam, SoftTakeoverWaitsUntilTheControlReachesTheValue)
{
    // The control approaches 0.5 once from each side. A distance of 0.01 is ignored and 0.003
    // picks the value up, after which even a jump to 0.1 is followed.
    for (auto [far, near] : { std::pair{ 0.49f, 0.497f }, std::pair{ 0.51f, 0.503f } })
    {
        Slot slot(0, 1, 0.5f);
        slot.pickup = FxUIParam::Pickup::Armed;

        FxUIParamSetNorm(slot, far);
        EXPECT_EQ(slot.value, 0.5f);
        FxUIParamSetNorm(slot, near);
        EXPECT_EQ(slot.value, near);
        FxUIParamSetNorm(slot, 0.1f);
        EXPECT_EQ(slot.value, 0.1f);
    }
}

TEST(FxUIParam, FreesOnlyANameThatItOwns)
{
    Slot slot(0, 1, 0);
    // The name is a string literal here, so releasing it would be an error, and it must survive.
    FxUIParamFree(slot);
    EXPECT_STREQ(slot.name, "Slot");

    // The argument is a temporary, gone after this statement, yet the name must stay readable.
    FxUIParamSetOwnedName(slot, std::string("Band ") + "3");
    EXPECT_STREQ(slot.name, "Band 3");
    FxUIParamFree(slot);
    EXPECT_STREQ(slot.name, "");
}
