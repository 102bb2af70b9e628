#include "engine/framework/Fx.h"

namespace
{
constexpr int InitialParamCapacity = 16;
}

Fx::Fx(const char* effectName, float rate, int inputs, int outputs)
    : name(effectName), sampleRate(rate), numIn(std::clamp(inputs, 0, MaxFxChannels)),
      numOut(std::clamp(outputs, 0, MaxFxChannels))
{
    params.reserve(InitialParamCapacity);
}

void Fx::Process(Input in, Output out, int n)
{
    // By index, because a callback may register another parameter.
    for (std::size_t i = 0; i < params.size(); ++i)
        FxParamTakePending(*params[i]);

    if (!active)
    {
        SetActive(true);
        active = true;
    }

    if (useControlBlocks)
        ProcessControlBlocks(in, out, n);
    else
        ProcessChunk(in, out, n);
}

void Fx::Reset()
{
    Deactivate();
    ResetState();
}

void Fx::Deactivate()
{
    SetActive(false);
    active = false;
}

void Fx::ProcessChunk(Input in, Output out, int n)
{
    ProcessBlock(in, out, n);
    if (postProcess)
        PostProcess(in, out, n);
}

void Fx::ProcessControlBlocks(Input in, Output out, int n)
{
    ChannelCursor inputs(in, numIn + numSc);
    ChannelCursor outputs(out, numOut);

    while (n > 0)
    {
        if (blockPos == 0 && !freeRunning)
            UpdateControls();

        const int chunk = std::min(blockLength - blockPos, n);
        ProcessChunk(inputs, outputs, chunk);
        inputs.Advance(chunk);
        outputs.Advance(chunk);
        n -= chunk;
        blockPos = freeRunning ? 0 : (blockPos + chunk) % blockLength;
    }
}
