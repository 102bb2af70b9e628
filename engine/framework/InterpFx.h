#pragma once

#include "engine/framework/Fx.h"
#include "engine/support/ArrayList.h"

#include <initializer_list>

/// An effect with transitions. A transition is a run of commands; a command may start a segment, a stretch of samples
/// processed with moving gains, and the next command waits for its end. That is how a switch crossfades.
class InterpFx : public Fx
{
public:
    using Command = void (*)(InterpFx& effect);

    /// Completes a running transition at once, then resets.
    void Reset() override;

    void ProcessBlock(Input in, Output out, int n) override;
    bool IsIdle() const override { return !active || !InTransition(); }

    virtual void SetRampLength(int /*samples*/) {}

    /// Processes samples of a segment.
    virtual void ProcessInterpolating(Input in, Output out, int n) = 0;

    /// Processes samples outside any transition.
    virtual void ProcessSteady(Input in, Output out, int n) = 0;

    virtual void EndSegment() {}
    virtual void BeginSegment() {}

protected:
    using Fx::Fx;

    /// Queues the commands or, when changes are not ramped, runs them at once.
    void StartTransition(std::initializer_list<Command> steps);

    /// For a command to call. Does nothing when changes are not ramped.
    void StartSegment();

    int segmentLeft = 0;   ///< Samples; 0 when no segment runs.
    int segmentLength = 0; ///< Samples.
    float segmentStep = 0; ///< 1 / segmentLength.
    bool segmentStarting = false;
    ArrayList<Command> commands{ 4, true };

private:
    bool InTransition() const { return segmentLeft != 0 || commands.count != 0; }
    void RunNextCommand() { ArrayListTake(commands)(*this); }
    void ProcessSegment(Input in, Output out, int n);
    void CompleteTransition();
};
