/*
 * Gives the processor one stereo input and output, turns its parameters into bytes and back, and
 * makes the instances that hosts ask for. The bytes carry no index or version, so old states stay
 * readable only while the parameters keep their order.
 */
#include "plugin/GmrProcessor.h"

GmrProcessor::GmrProcessor(std::unique_ptr<HvProcessorConfig> productConfig)
    : HvProcessor(getBusesProperties(), std::move(productConfig))
{
}

GmrProcessor::BusesProperties GmrProcessor::getBusesProperties()
{
    const auto stereo = juce::AudioChannelSet::stereo();
    return BusesProperties().withInput("Input", stereo).withOutput("Output", stereo);
}

void GmrProcessor::getStateInformation(juce::MemoryBlock& state)
{
    // Allocated before the lock is taken, and written to the stream after it is released, so the
    // lock covers just the copying.
    std::vector<float> values(getNumParams());
    {
        // While the effect is being re-created, the slots hold defaults. The audio thread can wait for this lock.
        const juce::ScopedLock guard(getLock());
        std::ranges::transform(getParameters(), values.begin(), &juce::AudioProcessorParameter::getValue);
    }

    juce::MemoryOutputStream stream(state, false);
    for (const float value : values)
        stream.writeFloat(value);
}

void GmrProcessor::setStateInformation(const void* state, int size)
{
    // Eight parameters need 32 bytes. The first test matters when there are no parameters, as the
    // second would then accept a size of 0.
    if (size <= 0 || size < getNumParams() * static_cast<int>(sizeof(float)))
        return;

    juce::MemoryInputStream stream(state, static_cast<std::size_t>(size), false);
    for (juce::AudioProcessorParameter* parameter : getParameters())
        parameter->setValue(stream.readFloat());
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // initialise() calls virtual methods, so it has to wait until the whole object is constructed.
    auto processor = std::make_unique<GmrProcessor>();
    processor->initialise();
    return processor.release();
}
