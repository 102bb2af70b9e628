// Each node's equation says that the currents leaving it add up to zero.

#include "engine/circuit/CSimSteps.h"

namespace
{
// Finite, so that an inductor at DC keeps two node voltages from which its current can be
// computed: 1 A drops 1 nV.
constexpr double ShortCircuitSiemens = 1e9;

bool IsShorted(const CSimEntry& element)
{
    return element.type == CSimType::Resistor && element.value == 0;
}

// Adds one element's terms for one channel's state. It keeps references, so it must not outlive
// what it was given.
class Stamper
{
public:
    Stamper(CSim& solver, const CSimEntry& entry, const CSimChannel& state, CSimStampMode switches)
        : sim(solver), element(entry), channel(state), mode(switches)
    {
    }

    void Stamp()
    {
        switch (element.type)
        {
        case CSimType::Resistor:
        case CSimType::Capacitor:
        case CSimType::Inductor:
            return StampCompanion();
        case CSimType::CurrentSource:
            return AddCurrent(element.value);
        case CSimType::NonlinearSource:
            return StampTangent();
        case CSimType::OpAmp:
            return StampOpAmp();
        // The nodes of a voltage source are known, so it adds no terms. Its voltage reaches the
        // neighbouring elements' equations through AddTerm.
        case CSimType::InputSource:
        case CSimType::DcSource:
            return;
        }
    }

private:
    /// A conductance, and beside it the current by which a capacitor or an inductor remembers.
    void StampCompanion()
    {
        const double conductance = CSimConductance(sim, element, mode.dc);
        // The memory changes from sample to sample, so a constant stamp omits it, and at DC there
        // is none. A capacitor of 0.01 S that held 2 V adds -0.02 A, which makes its whole current
        // 0.01 × (v - 2).
        if (!mode.constantOnly && !mode.dc)
        {
            if (element.type == CSimType::Capacitor)
                AddCurrent(-conductance * Difference(channel.history, element.a, element.b));
            else if (element.type == CSimType::Inductor)
                AddCurrent(channel.history[element.control1.valueIndex]);
        }
        AddControlledCurrent(conductance, element.a, element.b);
    }

    void StampTangent()
    {
        // Both slope and offset depend on the voltage reached, so nothing here is constant.
        if (mode.constantOnly)
            return;

        const double volts = Difference(channel.values, element.control1, element.control2);
        double slope = 0;
        const double amperes = CurveEval(*element.curve, volts, &slope);
        AddControlledCurrent(slope, element.control1, element.control2);
        // This is the tangent's current at 0 V. With 0.003 A and a slope of 0.01 S at 0.5 V it is
        // -0.002 A, so the line gives 0.004 A at 0.6 V.
        AddCurrent(amperes - slope * volts);
    }

    /// The equation of the output current is v(A) - v(B) = 0.
    void StampOpAmp()
    {
        AddTerm(element.control2, element.a, 1);
        AddTerm(element.control2, element.b, -1);
        // Enters the current into the output node's balance. Its size is whatever makes the two
        // input voltages equal.
        AddTerm(element.control1, element.control2, 1);
    }

    void AddCurrent(double amperes)
    {
        if (mode.rhs)
            CSimStampCurrent(sim, element, amperes);
    }

    /// A current from A to B of siemens × (v(plus) - v(minus)).
    void AddControlledCurrent(double siemens, const CSimNode& plus, const CSimNode& minus)
    {
        // What leaves A enters B, hence the opposite signs. With A and B as plus and minus this is
        // a plain conductance, but a nonlinear source may be controlled from other nodes.
        AddTerm(element.a, plus, siemens);
        AddTerm(element.a, minus, -siemens);
        AddTerm(element.b, plus, -siemens);
        AddTerm(element.b, minus, siemens);
    }

    /// Adds factor × `quantity` to the equation of `row`: to the matrix if it is unknown, else to the other side.
    void AddTerm(const CSimNode& row, const CSimNode& quantity, double factor)
    {
        // A known voltage has no equation to add to.
        if (!row.IsUnknown())
            return;

        // A known quantity moves to the right-hand side with its sign turned: 1000 ohms to a 9 V
        // node adds 0.009 there. A constant stamp takes in only ground and DC nodes, and leaves
        // driven nodes to the input couplings.
        if (quantity.IsUnknown())
        {
            if (mode.matrix)
                sim.matrix[row.unknownIndex][quantity.unknownIndex] += factor;
        }
        else if (mode.rhs && (!mode.constantOnly || quantity.kind == CSimNode::Kind::Constant))
            sim.rhs[row.unknownIndex] -= factor * channel.values[quantity.valueIndex];
    }

    static double Difference(const HookArray<double>& values, const CSimNode& plus, const CSimNode& minus)
    {
        return values[plus.valueIndex] - values[minus.valueIndex];
    }

    CSim& sim;
    const CSimEntry& element;
    const CSimChannel& channel;
    const CSimStampMode mode;
};

// The gain already has the sign it needs on the right-hand side, so users add the product as it
// is.
void AddCoupling(CSim& sim, const CSimNode& row, const CSimNode& source, double gain)
{
    if (row.IsUnknown() && source.kind == CSimNode::Kind::Driven)
        sim.inputCouplings.push_back({ gain, row.unknownIndex, source.valueIndex });
}

void AddToWorkLists(CSim& sim, const CSimEntry& element)
{
    // The lists point into sim.elements, which must not reallocate while they are in use. For an
    // op-amp only B needs a coupling, since numbering refuses a known A.
    if (element.type == CSimType::Capacitor)
        sim.capacitors.push_back(&element);
    else if (element.type == CSimType::Inductor)
        sim.inductors.push_back(&element);
    else if (element.type == CSimType::NonlinearSource)
        sim.nonlinearSources.push_back(&element);
    else if (element.type == CSimType::OpAmp)
        AddCoupling(sim, element.control2, element.b, 1);

    // Element types without a conductance give 0 here. At most one of the two calls adds a
    // coupling, as it takes an unknown row and a driven node.
    if (const double conductance = CSimConductance(sim, element); conductance != 0)
    {
        AddCoupling(sim, element.a, element.b, conductance);
        AddCoupling(sim, element.b, element.a, conductance);
    }
}
} // namespace

double CSimConductance(const CSim& sim, const CSimEntry& element, bool dc)
{
    // Capacitors and inductors follow the backward Euler rule: the current is C × rate × (v -
    // previous v), or the previous current plus v / (L × rate).
    switch (element.type)
    {
    case CSimType::Resistor:
        return 1 / element.value;
    case CSimType::Capacitor:
        return dc ? 0 : sim.sampleRate * element.value;
    case CSimType::Inductor:
        return dc ? ShortCircuitSiemens : 1 / (sim.sampleRate * element.value);
    default:
        return 0;
    }
}

void CSimStampCurrent(CSim& sim, const CSimEntry& element, double amperes)
{
    // On the right-hand side a leaving current counts as negative: 0.002 A gives -0.002 in A's row
    // and +0.002 in B's.
    if (element.a.IsUnknown())
        sim.rhs[element.a.unknownIndex] -= amperes;
    if (element.b.IsUnknown())
        sim.rhs[element.b.unknownIndex] += amperes;
}

CSimStatus CSimStamp(CSim& sim, const CSimEntry& element, const CSimChannel& channel, CSimStampMode mode)
{
    // Tested before the resistance, so zero ohms between two known nodes is accepted.
    if (!element.TouchesUnknown())
        return CSimOk;
    if (IsShorted(element))
        return CSimZeroResistance;

    Stamper(sim, element, channel, mode).Stamp();
    return CSimOk;
}

CSimStatus CSimStampAll(CSim& sim, const CSimChannel& channel, CSimStampMode mode)
{
    // Clearing only what will be stamped lets a factored matrix survive a stamp of the right-hand
    // side alone.
    if (mode.matrix)
        std::ranges::fill(sim.matrix.elements, 0);
    if (mode.rhs)
        std::ranges::fill(sim.rhs, 0);

    for (const CSimEntry& element : sim.elements)
        if (const CSimStatus status = CSimStamp(sim, element, channel, mode))
            return status;
    return CSimOk;
}

// Needs the nodes numbered. The order of the elements in these lists becomes the order of the
// reduction's states and sources.
CSimStatus CSimSetupCompanions(CSim& sim)
{
    sim.capacitors.clear();
    sim.inductors.clear();
    sim.nonlinearSources.clear();
    sim.inputCouplings.clear();

    for (const CSimEntry& element : sim.elements)
    {
        if (!element.TouchesUnknown())
            continue;
        if (IsShorted(element))
            return CSimZeroResistance;
        AddToWorkLists(sim, element);
    }
    return CSimOk;
}
