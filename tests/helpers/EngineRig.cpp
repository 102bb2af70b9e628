/*
 * Sets up an engine with one effect and drives it directly, without a plug-in around it. The
 * context gets its channels and rate before the effect is created, and the parameters are set
 * after that.
 */
#include "tests/helpers/EngineRig.h"

EngineRig::EngineRig(const Settings& settings, int numChannels, float rate) : channels(numChannels)
{
    auto context = engine.NewContext();
    context->numIn = context->numOut = channels;
    context->sampRate = rate;
    engine.CreateEffect(context);
    Set(settings);
}

void EngineRig::Set(const Settings& settings)
{
    for (const auto& [index, value] : settings)
        Set(index, value);
}

Signal EngineRig::Run(Signal signal, int blockSize)
{
    Signal right = signal;
    const int length = static_cast<int>(signal.size());
    // The last block may be shorter: 600 samples in blocks of 256 run as 256, 256 and 88.
    for (int start = 0; start < length; start += blockSize)
    {
        float* const buffers[] = { &signal[start], &right[start] };
        engine.Process(buffers, buffers, std::min(blockSize, length - start));
    }
    return channels == 1 ? signal : right;
}

MeterLevels EngineRig::ReadMeter()
{
    MeterLevels levels{};
    engine.Command(MeterLevelsCommand, 0, 0, reinterpret_cast<HvfxC::CommandWord>(&levels), 0, 0);
    return levels;
}
