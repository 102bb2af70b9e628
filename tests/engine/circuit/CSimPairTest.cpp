/*
 * Checks how a pair of solvers moves from one set of component values to another. Each test edits
 * the standby solver's resistor, calls for an update that is either ramped or immediate, and feeds
 * a constant volt so that the output shows the mix of old and new. The expected levels follow from
 * a voltage divider.
 */
#include "engine/circuit/CSimPair.h"
#include "tests/helpers/Circuits.h"

#include <gmock/gmock.h>

using testing::DoubleEq;
using testing::DoubleNear;
using testing::Each;
using testing::Pointwise;

namespace
{
// With R at 1k, 3k and 9k the divider gives 0.5, 0.75 and 0.9 V.
constexpr CSimElement Divider[] = { InputSource("in", 0, 1), Resistor("top", 1, 2, 1e3), Resistor("R", 2, 0, 1e3) };
constexpr CSimElement LowPass[] = { InputSource("in", 0, 1), Resistor("R", 1, 2, 1e3), Capacitor("C", 2, 0, 1e-5) };

struct Pair
{
    explicit Pair(Netlist netlist) { CSimPairBuild(*pair, ListOf(netlist), 2); }

    void Change(double ohms, bool ramped)
    {
        CSimFindElement(pair->standby->elements, "R")->value = ohms;
        CSimPairUpdate(*pair, ramped);
    }

    Volts FeedOneVolt(int n) { return Solve(*pair, Volts(n, 1), CSimPairProcess); }

    CSimPairPtr pair = CSimPairNew(1, Rate);
};
} // namespace

TEST(CSimPair, CrossfadesToNewValuesAcrossBlocks)
{
    Pair divider(Divider);
    divider.Change(3e3, true);

    // The index runs on across both blocks: 0.5 V at sample 0, 0.625 at 128, and 0.75 from 256 on.
    int i = 0;
    for (const int n : { 100, 300 })
        for (const double volts : divider.FeedOneVolt(n))
            EXPECT_NEAR(volts, 0.5 + 0.25 * std::min(i++, 256) / 256, 1e-12);

    EXPECT_EQ(CSimFindElement(divider.pair->standby->elements, "R")->value, 3e3);
}

TEST(CSimPair, HandsTheRunningStateOver)
{
    for (const bool ramped : { false, true })
    {
        Pair changed(LowPass), untouched(LowPass);
        changed.FeedOneVolt(100);
        untouched.FeedOneVolt(100);

        // R already is 1e3, so the update alters no value and any difference would come from state
        // lost in the handover.
        changed.Change(1e3, ramped);
        EXPECT_THAT(changed.FeedOneVolt(400), Pointwise(DoubleNear(1e-12), untouched.FeedOneVolt(400)));
    }
}

TEST(CSimPair, ASecondUpdateStartsTheCrossfadeOver)
{
    Pair divider(Divider);
    divider.Change(3e3, true);
    divider.FeedOneVolt(128);
    divider.Change(9e3, true);

    // The new ramp starts from 0.5 V again, not from the 0.625 V reached: halfway it is (0.5 +
    // 0.9) / 2 = 0.7. Reading sample 256 takes 257 samples.
    const Volts output = divider.FeedOneVolt(257);
    EXPECT_DOUBLE_EQ(output[0], 0.5);
    EXPECT_DOUBLE_EQ(output[128], 0.7);
    EXPECT_DOUBLE_EQ(output[256], 0.9);
}

TEST(CSimPair, NoCrossfadeOutlivesARestOrAnImmediateUpdate)
{
    Pair divider(Divider);
    divider.Change(3e3, true);
    divider.FeedOneVolt(10);
    // Just 10 of the 256 samples have passed, yet the output must be at its target from the next
    // sample on.
    CSimPairRest(*divider.pair);
    EXPECT_THAT(divider.FeedOneVolt(300), Each(DoubleEq(0.75)));

    divider.Change(1e3, true);
    divider.FeedOneVolt(10);
    divider.Change(9e3, false);
    EXPECT_THAT(divider.FeedOneVolt(300), Each(DoubleEq(0.9)));
}
