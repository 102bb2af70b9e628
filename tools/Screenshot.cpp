// Takes the picture for the README and the manual from the real editor, with a tone playing. See tools/make-docs.

#include "gui/GmrEditor.h"
#include "plugin/GmrProcessor.h"

int main(int argc, char* argv[])
{
    constexpr int TubeCrunchPreset = 9;
    constexpr float Scale = 2;

    if (argc != 2)
        return std::fputs("Usage: screenshot OUT.png\n", stderr), 2;

    // Declared first so that it is destroyed last, after the editor and the processor that rely on
    // JUCE.
    const juce::ScopedJuceInitialiser_GUI framework;
    GmrProcessor processor;
    processor.initialise();
    for (int i = 0; i < NumParams; ++i)
        processor.setParamValue(i, pluginPresetInfo.factoryPresets[TubeCrunchPreset].values[i]);

    // The tone has a peak of 0.5 and a period of about 126 samples, so the block holds some 38
    // cycles.
    juce::AudioBuffer<float> tone(2, 4800);
    juce::MidiBuffer noMidi;
    for (int i = 0; i < tone.getNumSamples(); ++i)
        for (int channel = 0; channel < 2; ++channel)
            tone.setSample(channel, i, 0.5f * std::sin(0.05f * static_cast<float>(i)));
    processor.processBlock(tone, noMidi);

    GmrEditor editor(processor);
    // No message loop runs here, so timers would not fire by themselves; calling them once lets
    // those children update before the snapshot.
    for (juce::Component* child : editor.getChildren())
        if (auto* timer = dynamic_cast<juce::Timer*>(child))
            timer->timerCallback();

    juce::MemoryOutputStream png;
    juce::PNGImageFormat().writeImageToStream(editor.createComponentSnapshot(editor.getLocalBounds(), true, Scale),
                                              png);
    // A relative argument is resolved against the working directory, while an absolute path is
    // taken as it is.
    const juce::File file = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    return file.replaceWithData(png.getData(), png.getDataSize()) ? 0 : 1;
}
