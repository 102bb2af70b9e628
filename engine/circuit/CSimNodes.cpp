/*
 * Numbers a netlist: nodes and the currents of op-amps and inductors get slots among a channel's
 * values, and the unknowns among them a matrix row too. One sorted list is collected from the
 * elements, marked by the sources, indexed, and only then copied into the elements. That order
 * matters because marking decides which nodes get a row, and the copies do not follow later
 * changes to the list. The first problem found ends the numbering with its status.
 */
#include "engine/circuit/CSimSteps.h"

namespace
{
using Kind = CSimNode::Kind;

/// A record goes behind those with the same id, so the currents follow ground in the order of their elements.
void InsertNode(CSim& sim, int id, Kind kind)
{
    sim.nodes.insert(std::ranges::upper_bound(sim.nodes, id, {}, &CSimNode::id), { .id = id, .kind = kind });
}

void EnsureNode(CSim& sim, int id)
{
    if (!CSimFindNode(sim, id))
        InsertNode(sim, id, Kind::Unknown);
}

void CollectNodes(CSim& sim)
{
    sim.nodes = { { .id = GroundNodeId, .kind = Kind::Constant } };
    for (const CSimEntry& element : sim.elements)
    {
        EnsureNode(sim, element.nodeA);
        EnsureNode(sim, element.nodeB);
        if (element.type == CSimType::OpAmp)
        {
            EnsureNode(sim, element.ctl1);
            InsertNode(sim, GroundNodeId, Kind::OpAmpCurrent);
        }
        else if (element.type == CSimType::Inductor)
            InsertNode(sim, GroundNodeId, Kind::InductorCurrent);
    }
}

CSimStatus MarkSourceNodes(CSim& sim)
{
    for (const CSimEntry& element : sim.elements)
    {
        if (element.type != CSimType::InputSource && element.type != CSimType::DcSource)
            continue;
        if (element.nodeA != GroundNodeId && element.nodeB != GroundNodeId)
            return CSimFloatingSource;

        // The currents share ground's id, so the test for ground also keeps their kind from
        // changing.
        for (CSimNode& node : sim.nodes)
            if (node.id != GroundNodeId && (node.id == element.nodeA || node.id == element.nodeB))
                node.kind = element.type == CSimType::DcSource ? Kind::Constant : Kind::Driven;
    }
    return CSimOk;
}

void AssignIndices(CSim& sim)
{
    // With a resistor 1-2, an inductor 2-0 and node 1 driven, the slots 0 to 3 go to ground, the
    // current, node 1 and node 2, and only node 2 gets a row, row 0. The count and the index list
    // have to start out empty, since both are added to.
    for (int valueIndex = 0; CSimNode & node : sim.nodes)
    {
        node.valueIndex = valueIndex++;
        if (node.IsUnknown())
        {
            node.unknownIndex = sim.numUnknowns++;
            sim.unknownValueIndex.push_back(node.valueIndex);
        }
    }
}

CSimStatus ConnectElements(CSim& sim)
{
    // The currents follow ground in element order, so this walk must take one for exactly those
    // element types for which CollectNodes inserted one.
    auto nextCurrent = sim.nodes.begin() + 1;
    for (CSimEntry& element : sim.elements)
    {
        element.a = *CSimFindNode(sim, element.nodeA);
        element.b = *CSimFindNode(sim, element.nodeB);

        if (element.type == CSimType::Inductor)
            element.control1 = *nextCurrent++;
        else if (element.type == CSimType::OpAmp)
        {
            element.control1 = *CSimFindNode(sim, element.ctl1);
            element.control2 = *nextCurrent++;
            // A known output node would have no equation for the output current to enter.
            if (!element.control1.IsUnknown() || !element.a.IsUnknown())
                return CSimOpAmpOnKnownNode;
        }
        else if (element.type == CSimType::NonlinearSource)
        {
            // The control nodes of a nonlinear source are not collected from it, so unlike its
            // terminals they may be missing.
            const CSimNode* plus = CSimFindNode(sim, element.ctl1);
            const CSimNode* minus = CSimFindNode(sim, element.ctl2);
            if (!plus || !minus)
                return CSimNoControlNode;
            element.control1 = *plus;
            element.control2 = *minus;
            sim.nonlinear = true;
        }
    }
    return CSimOk;
}

CSimStatus ConnectPorts(CSim& sim, int outputNodeId)
{
    const CSimNode* input = CSimFindNode(sim, InputNodeId);
    const CSimNode* output = CSimFindNode(sim, outputNodeId);
    // If the input node is still unknown, no source has fixed its voltage.
    if (!input || input->IsUnknown())
        return CSimNoInputNode;
    if (!output)
        return CSimNoOutputNode;

    sim.inputIndex = input->valueIndex;
    sim.outputIndex = output->valueIndex;
    return sim.numUnknowns == 0 ? CSimNoUnknowns : CSimOk;
}
} // namespace

const CSimNode* CSimFindNode(const CSim& sim, int id)
{
    // For id 0 this finds ground and not a current, because ground comes first.
    const auto found = std::ranges::find(sim.nodes, id, &CSimNode::id);
    return found == sim.nodes.end() ? nullptr : &*found;
}

CSimStatus CSimNumberNodes(CSim& sim, int outputNodeId)
{
    CollectNodes(sim);
    if (const CSimStatus status = MarkSourceNodes(sim))
        return status;

    AssignIndices(sim);
    if (const CSimStatus status = ConnectElements(sim))
        return status;
    return ConnectPorts(sim, outputNodeId);
}
