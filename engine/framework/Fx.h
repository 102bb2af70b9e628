#pragma once

#include "engine/dsp/Buffers.h"
#include "engine/framework/FxParam.h"

/// The base of every effect: it takes over waiting parameter values and cuts the stream into control blocks.
/// Only `Process` runs on the audio thread; construction and `Reset` happen while no `Process` call runs.
class Fx : public HookAllocated
{
public:
    static constexpr int MaxFxChannels = 4;

    virtual ~Fx() = default;

    Fx(const Fx&) = delete;
    Fx& operator=(const Fx&) = delete;

    /// One processing call. `in` and `out` may be the same buffers.
    void Process(Input in, Output out, int n);

    /// Forgets the signal so far. The effect is inactive until the next `Process`.
    virtual void Reset();

    virtual void ProcessBlock(Input in, Output out, int n) = 0;
    virtual void PostProcess(Input, Output, int) {}

    /// Called at the start of each control block.
    virtual void UpdateControls() {}

    virtual void SetActive(bool) {}
    virtual void ResetState() { ResetExtra(); }
    virtual void ResetExtra() {}
    virtual void ConfigChanged() {}

    /// Parameter values wait while this is false.
    virtual bool IsIdle() const { return true; }

    virtual void ReservedHook(int, int) {}

    /// Whether a change glides. One that nobody can hear yet takes effect at once.
    bool IsRamped() const { return active && interpolate; }

    const char* const name;
    HookArray<FxParam*> params; ///< In the order of registration.
    const float sampleRate;     ///< Hz.
    const int numIn, numOut;
    int numSc = 0; ///< Side-chain inputs, which follow the main inputs.

protected:
    Fx(const char* effectName, float rate, int inputs, int outputs);

    void Deactivate();

    int blockLength = 0; ///< Samples of a control block.
    int blockPos = 0;    ///< Carries over between calls: control blocks follow the stream, not the host's blocks.
    bool active = false;
    bool useControlBlocks = false;
    bool freeRunning = false; ///< Every chunk starts a new block, without `UpdateControls`.
    bool postProcess = false;
    bool interpolate = true;

private:
    void ProcessChunk(Input in, Output out, int n);
    void ProcessControlBlocks(Input in, Output out, int n);
};
