// The editor: one of the two places where the processor reaches up to open a window.

#include "gui/GmrEditor.h"
#include "plugin/GmrProcessor.h"

juce::AudioProcessorEditor* GmrProcessor::createEditor()
{
    return new GmrEditor(*this);
}
