/*
 * Tests the circuit solver on small netlists with known answers and on the product's own circuits.
 * A netlist is built into a solver for one output node, then driven with a block of input volts
 * through one of the process functions, and the output is compared with theory. Other tests cover
 * refused netlists, the operating point, samples that fail to converge, voltages carried between
 * solvers, and the statistics.
 */
#include "engine/tubepre/Netlists.h"
#include "tests/helpers/Circuits.h"
#include "tests/helpers/Environment.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

using testing::DoubleNear;
using testing::Each;

namespace
{
using Rows = std::vector<CSimElement>;

constexpr CSimElement In = InputSource("in", 0, 1);

// i = 1 mA × v², which a cubic spline follows exactly.
constexpr CurvePoint SquarePoints[] = { { 0, 0, 2e-3f }, { 4, 16e-3f, 2e-3f }, { 8, 64e-3f, 2e-3f } };
// The third number of each point equals the curve's constant second derivative, 2 mA/V².
constexpr CSimCurve SquareLaw{ SquarePoints, false, 0, 0, 16e-3f };
} // namespace

TEST(CSim, MatchesClosedFormStepResponses)
{
    // With a time constant of 48 samples, backward Euler decays by this much at each.
    const auto decay = [](int sample) { return std::pow(48.0 / 49, sample + 1); };

    struct Case
    {
        const char* name;
        Rows netlist;
        std::function<double(int)> volts; // At node 2, after the input has stepped from 0 to 1 V.
    };
    // The reactive cases share one time constant, 1k × 1 µF = 1 H / 1k = 1 ms. The others settle
    // at once: 1k / 4k = 0.25 V, 1 V + 2 mA × 1k = 3 V, and gains of -5k / 1k = -5 and 1 + 5k / 1k
    // = 6. The choke must start with its 9 mA already flowing; from zero current, node 2 would
    // begin near 9 V.
    const Case cases[] = {
        { "divider", { In, Resistor("", 1, 2, 3e3), Resistor("", 2, 0, 1e3) }, [](int) { return 0.25; } },
        { "RC low-pass",
          { In, Resistor("", 1, 2, 1e3), Capacitor("", 2, 0, 1e-6) },
          [&](int i) { return 1 - decay(i); } },
        { "RC high-pass", { In, Capacitor("", 1, 2, 1e-6), Resistor("", 2, 0, 1e3) }, decay },
        { "RL high-pass", { In, Resistor("", 1, 2, 1e3), Inductor("", 2, 0, 1) }, decay },
        { "choke that carries its DC from the start",
          { In, DcSource("", 3, 0, 9), Resistor("", 3, 2, 1e3), Inductor("", 2, 0, 1) },
          [](int) { return 0; } },
        { "current source", { In, Resistor("", 1, 2, 1e3), CurrentSource("", 0, 2, 2e-3) }, [](int) { return 3; } },
        { "inverting amplifier",
          { In, Resistor("", 1, 3, 1e3), Resistor("", 3, 2, 5e3), OpAmp("", 3, 0, 2) },
          [](int) { return -5; } },
        { "non-inverting amplifier",
          { In, Resistor("", 0, 3, 1e3), Resistor("", 3, 2, 5e3), OpAmp("", 3, 1, 2) },
          [](int) { return 6; } },
        { "square-law diode: v + v² = 1",
          { In, Resistor("", 1, 2, 1e3), NonlinearSource("", 2, 0, 2, 0, SquareLaw) },
          [](int) { return (std::sqrt(5.0) - 1) / 2; } },
    };

    for (const auto& [name, netlist, volts] : cases)
        for (const auto process : { CSimProcess, CSimProcessNewton })
        {
            // Each run builds a fresh solver, so no capacitor or inductor state passes from one
            // process function to the next.
            const Volts output = Solve(*BuildSolver(netlist, 2), Volts(200, 1), process);
            for (int i = 0; i < 200; ++i)
                ASSERT_NEAR(output[i], volts(i), 1e-7) << name << " at sample " << i;
        }
}

TEST(CSim, RefusesMalformedNetlists)
{
    const CSimElement load = Resistor("", 1, 2, 1e3);
    // One defect per row: a source with neither end at ground, both nodes fixed by sources, a
    // resistor of 0 ohms, no input source, no node 2 to read, a node 2 without a DC path, a
    // control node 7 that nothing else uses, and an op-amp driving the node that the input already
    // fixes.
    const std::pair<Rows, CSimStatus> cases[] = {
        { { InputSource("", 2, 3), load }, CSimFloatingSource },
        { { In, DcSource("", 0, 2, 1), load }, CSimNoUnknowns },
        { { In, Resistor("", 1, 2, 0) }, CSimZeroResistance },
        { { load }, CSimNoInputNode },
        { { In, Resistor("", 1, 3, 1e3) }, CSimNoOutputNode },
        { { In, Capacitor("", 1, 2, 1e-6) }, CSimSingular },
        { { In, load, NonlinearSource("", 2, 0, 7, 0, SquareLaw) }, CSimNoControlNode },
        { { In, load, OpAmp("", 2, 0, 1) }, CSimOpAmpOnKnownNode },
    };
    for (const auto& [netlist, status] : cases)
        EXPECT_EQ(CSimBuild(*CSimNew(1, Rate), ListOf(netlist), 2), status);
}

TEST(CSim, NumbersTheProductCircuits)
{
    // These counts change when a node is added to or dropped from either netlist, so such an edit
    // has to update them.
    const CSimPtr eq = BuildSolver(EqNetlist, EqOutputNode), amp = BuildSolver(AmpNetlist, AmpOutputNode);
    EXPECT_EQ(std::pair(eq->numUnknowns, eq->nodes.size()), std::pair(17, std::size_t{ 19 }));
    EXPECT_EQ(std::pair(amp->numUnknowns, amp->nodes.size()), std::pair(6, std::size_t{ 9 }));
}

TEST(CSim, StaysAtItsOperatingPointInSilenceAndReturnsThereOnInit)
{
    const CSimPtr amp = BuildSolver(AmpNetlist, AmpOutputNode);
    EXPECT_THAT(Solve(*amp, Volts(1000)), Each(DoubleNear(0, 1e-6)));

    // The noise moves the circuit away from rest; without it, the last check would pass even if
    // CSimInit did nothing.
    Solve(*amp, ToVolts(Noise(5, 1000)));
    CSimInit(*amp);
    EXPECT_THAT(Solve(*amp, Volts(1000)), Each(DoubleNear(0, 1e-6)));
}

TEST(CSim, KeepsTheLastIterateOfASampleThatDoesNotConverge)
{
    const Rows diode = { In, Resistor("", 1, 2, 1e3), NonlinearSource("", 2, 0, 2, 0, SquareLaw) };
    for (const auto process : { CSimProcessNewtonFast, CSimProcessNewton })
    {
        const CSimPtr sim = BuildSolver(diode, 2);
        // Cleared so that the exact comparison below covers the one sample solved here.
        sim->stats = {};
        // A limit of 1 still lets the second iterate, 2/3, be reached, as the expected value
        // shows.
        sim->iterationLimit = 1;

        // Newton's iterates for v + v² = 1 are 1, 2/3, 13/21...
        EXPECT_NEAR(Solve(*sim, { 1 }, process).front(), 2.0 / 3, 1e-7);
        // A sample that fails to converge counts in samples and fails, and leaves the other
        // counters at their defaults.
        EXPECT_EQ(sim->stats, (CSimStats{ .samples = 1, .fails = 1 }));
    }
}

TEST(CSim, CarriesOnFromAnotherNetlistsVoltages)
{
    const CSimPtr from = BuildSolver(Rows{ In, Resistor("", 1, 5, 1e3), Capacitor("", 5, 0, 1e-6) }, 5);
    // The same 1k in total, but split at a node 2 that the first netlist lacks. Node 5, which
    // holds the capacitor's voltage, is in both.
    const CSimPtr to =
        BuildSolver(Rows{ In, Resistor("", 1, 2, 500), Resistor("", 2, 5, 500), Capacitor("", 5, 0, 1e-6) }, 5);

    // After 30 samples the capacitor is at 1 - (48/49)^30, about 0.46 V. Without the copy, the
    // second solver would start from 0 and give about 0.02 V at its first sample.
    Solve(*from, Volts(30, 1));
    CSimCopyValuesById(*to, *from);
    EXPECT_NEAR(Solve(*to, { 1 }).front(), Solve(*from, { 1 }).front(), 1e-12);
}

TEST(CSim, PrintsStatistics)
{
    LogCapture log(LogInfo);
    const CSimPtr sim = BuildSolver(EqNetlist, EqOutputNode);
    // Printed before any sample has run, to show that the average is then reported as 0.
    CSimPrintStats(*sim);
    Solve(*sim, Volts(7));
    CSimPrintStats(*sim);

    // The 7 silent samples take one iteration each, hence an average and a maximum of 1.
    EXPECT_EQ(log.Take(), "CSim total samples 0, iterations 0\n"
                          "CSim convergence iterations: avg 0, max 0, total fails 0\n"
                          "CSim total samples 7, iterations 7\n"
                          "CSim convergence iterations: avg 1, max 1, total fails 0\n");
}
