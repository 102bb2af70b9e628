// The processor's side of the host's audio cycle.

#include "plugin/HvProcessor.h"

using juce::AudioChannelSet;

// Judges the main buses alone: mono to mono and stereo to stereo pass, while mono to stereo fails
// because input and output must match. The sidechain's layout has no say here; the engine judges
// it in prepareToPlay.
bool HvProcessor::isBusesLayoutSupported(const BusesLayout& layout) const
{
    const AudioChannelSet in = layout.getMainInputChannelSet(), out = layout.getMainOutputChannelSet();
    const bool supported = in == out && (out == AudioChannelSet::mono() || out == AudioChannelSet::stereo());
    // A refused layout is not logged, which is why the last argument can be a literal 1.
    if (supported)
        HV_LOG(Info, LogSource, "isBusesLayoutSupported: numIn %d (%s) numOut %d (%s), returning %d", in.size(),
               in.getDescription().toRawUTF8(), out.size(), out.getDescription().toRawUTF8(), 1);
    return supported;
}

// Buses are read by position: input 0 is the main one and input 1 the sidechain. A disabled
// sidechain has an empty channel set, so numSc becomes 0.
void HvProcessor::initContextFromLayout(const BusesLayout& layout, HvfxContext& context) const
{
    const AudioChannelSet in = layout.inputBuses[0], sidechain = layout.inputBuses[1], out = layout.outputBuses[0];
    HV_LOG(Info, LogSource, "initContextFromLayout: numIn %d (%s) numSc %d (%s) numOut %d (%s)", in.size(),
           in.getDescription().toRawUTF8(), sidechain.size(), sidechain.getDescription().toRawUTF8(), out.size(),
           out.getDescription().toRawUTF8());

    context.numIn = in.size();
    context.numSc = sidechain.size();
    context.numOut = out.size();
}

void HvProcessor::prepareToPlay(double sampleRate, int samplesPerBlock)
{
    HV_LOG(Info, LogSource, "prepareToPlay: samplesPerBlock %d, sampRate %f", samplesPerBlock, sampleRate);
    if (!engine)
    {
        HV_LOG(Critical, LogSource, "hvfx is NULL!");
        return;
    }
    // The block size is tested and logged but does not go into the context, so a new block size
    // alone does not make the effect be rebuilt.
    if (sampleRate <= 0 || samplesPerBlock == 0)
    {
        HV_LOG(Critical, LogSource, "bad play parameters: samplesPerBlock %d, sampRate %f", samplesPerBlock,
               sampleRate);
        return;
    }

    std::unique_ptr<HvfxContext> context = engine->NewContext();
    logContext(*context);
    initContextFromLayout(getBusesLayout(), *context);
    context->sampRate = static_cast<float>(sampleRate);

    // Returning here leaves the previous effect in place, which is why processBlock compares
    // channel counts.
    if (!engine->IsContextSupported(*context))
    {
        HV_LOG(Error, LogSource, "context not supported after InitContext!");
        return;
    }
    // An unchanged context keeps the running effect and its state. The latency is still refreshed
    // and listeners are still told; a failed rebuild skips both.
    if (engine->ContextChanged(*context) && !recreateEffect(std::move(context)))
        return;

    HvProcessor::UpdateLatency();
    sendChangeMessage();
}

// Holds processorLock throughout, so getMeterLevels reports 0 while the effect is being replaced.
// The log after a failure reads the context again, so CreateEffect must leave it filled when it
// fails.
bool HvProcessor::recreateEffect(std::unique_ptr<HvfxContext> context)
{
    const juce::ScopedLock guard(processorLock);
    HV_LOG(Info, LogSource, "re-creating effect: numIn %d numSc %d numOut %d, sampRate %f", context->numIn,
           context->numSc, context->numOut, context->sampRate);

    // The state has to be taken before the effect is deleted. It is put back after the factory
    // defaults, so that the saved values win.
    juce::MemoryBlock saved;
    getStateInformation(saved);

    engine->DeleteEffect();
    if (!engine->CreateEffect(context))
    {
        HV_LOG(Critical, LogSource, "CreateEffect failed: numIn %d numSc %d numOut %d, sampRate %f", context->numIn,
               context->numSc, context->numOut, context->sampRate);
        return false;
    }

    onEffectCreated();
    setDefaultsFromFactory();
    setStateInformation(saved.getData(), static_cast<int>(saved.getSize()));
    return true;
}

void HvProcessor::releaseResources()
{
    HV_LOG(Debug, LogSource, "releaseResources");
    if (engine)
        engine->Reset();
}

void HvProcessor::processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    // After a refused preparation, the effect may be one that was built for other channels.
    const HvfxContext* context = engine ? engine->GetContext() : nullptr;
    // The buffer must have the larger of the inputs and the outputs: stereo with a stereo
    // sidechain makes max(2 + 2, 2) = 4 channels. On a mismatch the buffer is left as it came.
    if (!context || buffer.getNumChannels() != std::max(context->numIn + context->numSc, context->numOut))
        return;

    const int outputs = std::min(getTotalNumOutputChannels(), buffer.getNumChannels());
    // Output channels without an input of their own arrive with undefined contents.
    for (int channel = getTotalNumInputChannels(); channel < outputs; ++channel)
        buffer.clear(channel, 0, buffer.getNumSamples());

    // The same pointers serve as input and output, so the engine works in place.
    const Output channels = buffer.getArrayOfWritePointers();
    engine->Process(channels, channels, static_cast<std::uint32_t>(buffer.getNumSamples()));
}

void HvProcessor::processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Bypass is the Enable parameter, which the engine crossfades.
    processBlock(buffer, midi);
}

void HvProcessor::UpdateLatency()
{
    if (const int latency = engine->GetLatency(); latency != getLatencySamples())
    {
        HV_LOG(Debug, LogSource, "UpdateLatency: %d samples", latency);
        setLatencySamples(latency);
    }
}

// Tries the lock instead of waiting, so a meter never stalls behind recreateEffect; it gets 0
// then, as it does without an engine. Just a3 and a5 are passed on.
int HvProcessor::getMeterLevels(int, CommandWord, CommandWord, CommandWord a3, CommandWord, CommandWord a5)
{
    const juce::ScopedTryLock guard(processorLock);
    return engine && guard.isLocked() ? engine->Command(MeterLevelsCommand, 0, 0, a3, 0, a5) : 0;
}
