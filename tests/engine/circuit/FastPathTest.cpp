// The reduced solver against the general form.

#include "engine/tubepre/Netlists.h"
#include "tests/helpers/Circuits.h"

#include <gmock/gmock.h>

using testing::DoubleNear;
using testing::Pointwise;

namespace
{
using Rows = std::vector<CSimElement>;

constexpr double Tolerance = 1e-6; // Volts.
constexpr int Channels = 3;        // A full pair of lanes, and one channel alone.
constexpr int Length = 6000;

const Rows EveryLinearElement = {
    InputSource("", 0, 1),    DcSource("", 0, 9, 12),    InputSource("", 8, 0, 0.5),    OpAmp("", 2, 1, 3),
    Resistor("", 2, 3, 2e3),  Resistor("", 2, 8, 1e3),   Resistor("", 3, 4, 470),       Inductor("", 4, 5, 0.2),
    Resistor("", 5, 9, 22e3), Capacitor("", 5, 1, 1e-7), CurrentSource("", 5, 0, 1e-4), Inductor("", 1, 6, 0.05),
    Resistor("", 6, 5, 10e3),
};

// Takes the rows by value, so the shared base list stays unchanged and can be extended again by
// the next case.
Rows With(Rows rows, const Rows& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

Rows Amplifier(double cathodeCapacitor)
{
    // Works on a copy, so the changed capacitor never reaches AmpNetlist. A row named Ck1 must
    // exist, because the result of the search is dereferenced straight away.
    Rows rows(std::begin(AmpNetlist), std::end(AmpNetlist));
    std::ranges::find(rows, std::string_view("Ck1"), &CSimElement::name)->value = cathodeCapacitor;
    return rows;
}

/// Every channel gets a signal of its own, in blocks of uneven length.
std::vector<Volts> Render(CSim& sim, decltype(CSimProcess) process, double peak)
{
    // Both solvers are rendered from separate calls with the same peak, so the comparison needs
    // Noise to repeat itself for equal arguments.
    std::vector<Volts> signals = { ToVolts(Noise(peak, Length)), ToVolts(Sine(110, peak, Length)),
                                   ToVolts(Sine(3000, peak, Length)) };
    // The increment first moves start past the finished block, then derives the next length: 0, 1,
    // 8, 57, 100, 101, 108, 157, 200, 201, 108 and so on, cut at the end of the signal. The first
    // call therefore has no samples at all, and must still return CSimOk.
    for (int start = 0, n = 0; start < Length; start += n, n = std::min((n * 7 + 1) % 300, Length - start))
    {
        // Input and output are the same buffers, so each block is solved in place.
        double* const buffers[Channels] = { &signals[0][start], &signals[1][start], &signals[2][start] };
        EXPECT_EQ(process(sim, buffers, buffers, n), CSimOk);
    }
    return signals;
}

// Builds two solvers from one netlist, so neither inherits state from the other, then feeds them
// the same signals through the two process functions.
void ExpectSameAsGeneralForm(Netlist netlist, int outputNode, double peak)
{
    const CSimPtr fast = BuildSolver(netlist, outputNode, Channels);
    const CSimPtr general = BuildSolver(netlist, outputNode, Channels);
    const auto actual = Render(*fast, CSimProcess, peak), expected = Render(*general, CSimProcessNewton, peak);

    for (int c = 0; c < Channels; ++c)
    {
        EXPECT_THAT(actual[c], Pointwise(DoubleNear(Tolerance), expected[c])) << "channel " << c;
        // Compares the values each channel holds after the last sample as well, which would reveal
        // a drift at nodes that barely affect the output.
        EXPECT_THAT(fast->channels[c].values, Pointwise(DoubleNear(Tolerance), general->channels[c].values));
    }

    EXPECT_EQ(fast->stats.samples, general->stats.samples);
    if (fast->nonlinear)
    {
        // Rounding may decide the odd convergence test differently.
        EXPECT_NEAR(fast->stats.iterations, general->stats.iterations, 5);
        EXPECT_EQ(fast->stats.fails, general->stats.fails);
        EXPECT_EQ(fast->stats.maxIterations, general->stats.maxIterations);
    }
}
} // namespace

TEST(FastPath, SolvesTheAmplifierFromQuietToOverdriven)
{
    // Without this check, a netlist that fell back to the general form would make the comparison
    // below pass without testing the reduced one.
    EXPECT_FALSE(CSimUsesGeneralNewton(*BuildSolver(AmpNetlist, AmpOutputNode)));

    for (const double capacitor : { CathodeCapacitorLean, CathodeCapacitorFat })
        for (const double peak : { 0.001, 0.1, 1.0, 4.0 })
        {
            SCOPED_TRACE(testing::Message() << capacitor << " F, " << peak << " V");
            ExpectSameAsGeneralForm(Amplifier(capacitor), AmpOutputNode, peak);
        }
}

TEST(FastPath, SolvesTheToneStack)
{
    ExpectSameAsGeneralForm(EqNetlist, EqOutputNode, 0.001);
    ExpectSameAsGeneralForm(EqNetlist, EqOutputNode, 4);
}

TEST(FastPath, SolvesEveryKindOfElement)
{
    // The two curves join nodes that the linear rows already connect, so the reduced form must
    // still accept the circuit.
    const Rows nonlinear = With(EveryLinearElement, { NonlinearSource("", 5, 0, 5, 0, TriodeGridCurve),
                                                      NonlinearSource("", 9, 5, 6, 1, TriodePlateCurve) });
    EXPECT_FALSE(CSimUsesGeneralNewton(*BuildSolver(nonlinear, 5)));

    ExpectSameAsGeneralForm(EveryLinearElement, 5, 1);
    ExpectSameAsGeneralForm(nonlinear, 5, 1);
}

TEST(FastPath, LeavesNodesThatOnlyTubesHoldToTheGeneralForm)
{
    // Nodes 2 and 3 meet the rest of the circuit only through nonlinear sources, so the linear
    // rows alone cannot fix their voltage. With 1 ohm between them, their conductances are 1, -1,
    // -1, 1, and elimination leaves 1 - 1 = 0.
    const Rows tubes = { InputSource("", 0, 1), NonlinearSource("", 1, 2, 1, 2, TriodePlateCurve),
                         NonlinearSource("", 3, 0, 3, 0, TriodePlateCurve) };

    // Factoring finds an exact zero in the first of these, and only rounding noise in the second.
    for (const Rows& island : { Rows{ Resistor("", 2, 3, 1) },
                                Rows{ Resistor("", 2, 4, 33), Resistor("", 4, 3, 47), Resistor("", 2, 3, 130) } })
    {
        // A test for exact zero would miss the second island, whose remainder is tiny but not
        // zero.
        EXPECT_TRUE(CSimUsesGeneralNewton(*BuildSolver(With(tubes, island), 3)));
        ExpectSameAsGeneralForm(With(tubes, island), 3, 0.5);
    }
}

TEST(FastPath, ReportsACircuitThatTurnsSingularInMidBlock)
{
    // Above 1 V this source cancels the resistor.
    constexpr float Siemens = 1.0f / 1024;
    static constexpr CurvePoint Flat[] = { { -1, 0, 0 }, { 1, 0, 0 } };
    // The curve is flat at zero from -1 to 1 and falls by 1/1024 per volt above that. Being a
    // power of two, 1/1024 is exact in binary, so its sum with the resistor's conductance is
    // exactly zero.
    static constexpr CSimCurve Cancelling{ Flat, false, 0, 0, -Siemens };
    // Node 3 carries no load, so while the source is idle the output equals the input: 0.25 gives
    // 0.25.
    const Rows netlist = { InputSource("", 0, 1), Resistor("", 1, 2, 1 / Siemens), Resistor("", 2, 3, 1 / Siemens),
                           NonlinearSource("", 2, 0, 2, 0, Cancelling) };

    for (const auto process : { CSimProcessNewtonFast, CSimProcessNewton })
    {
        const double input[] = { 0.25, 0.5, 2, 0.5 };
        // The -1 marks samples that were not written. The third input, 2 V, makes the circuit
        // singular, so that sample and the one after it must keep the mark.
        Volts output(4, -1);
        const double* in = input;
        double* out = output.data();

        // Each process function gets a newly built solver, which lives until the call has
        // returned.
        EXPECT_EQ(process(*BuildSolver(netlist, 3), &in, &out, 4), CSimSingular);
        EXPECT_EQ(output, (Volts{ 0.25, 0.5, -1, -1 }));
    }
}
