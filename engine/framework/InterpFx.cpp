/*
 * Splits each block between a running transition and steady processing. Queued commands run
 * between segments and take no samples; a segment may stretch over several blocks, with
 * segmentLeft carrying the remainder.
 */
#include "engine/framework/InterpFx.h"

#include <utility>

void InterpFx::ProcessBlock(Input in, Output out, int n)
{
    if (n == 0)
        return;

    ChannelCursor inputs(in, numIn + numSc);
    ChannelCursor outputs(out, numOut);

    while (n > 0 && InTransition())
    {
        // Commands that start no segment run one after another, at the same sample position.
        if (segmentLeft == 0)
        {
            RunNextCommand();
            continue;
        }

        // With 48 samples left in a block of 64, 48 are interpolated and 16 go on to the next
        // command or to steady processing.
        const int count = std::min(segmentLeft, n);
        ProcessSegment(inputs, outputs, count);
        inputs.Advance(count);
        outputs.Advance(count);
        n -= count;
    }

    // n is 0 here when the transition has used up the block.
    ProcessSteady(inputs, outputs, n);
}

void InterpFx::ProcessSegment(Input in, Output out, int n)
{
    if (std::exchange(segmentStarting, false))
        BeginSegment();

    ProcessInterpolating(in, out, n);

    segmentLeft -= n;
    if (segmentLeft == 0)
        EndSegment();
}

void InterpFx::Reset()
{
    if (InTransition())
        CompleteTransition();

    Deactivate();
    segmentStarting = false;
    ResetState();
}

void InterpFx::CompleteTransition()
{
    const bool interpolated = std::exchange(interpolate, false);
    // Runs even when no segment is under way and commands are merely queued.
    EndSegment();
    segmentLeft = 0;
    while (commands.count > 0)
        RunNextCommand();
    interpolate = interpolated;
}

void InterpFx::StartTransition(std::initializer_list<Command> steps)
{
    for (const Command command : steps)
    {
        if (IsRamped())
            ArrayListPush(commands, command);
        else
            command(*this);
    }
}

void InterpFx::StartSegment()
{
    if (IsRamped())
    {
        segmentLeft = segmentLength;
        segmentStarting = true;
    }
}
