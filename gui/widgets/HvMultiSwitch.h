#pragma once

#include "gui/widgets/ImageStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

/// A switch with one frame for each position. The mouse picks the position whose share of the switch it is over.
class HvMultiSwitch : public juce::Component
{
public:
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void valueChanged(HvMultiSwitch& multiSwitch) = 0;
    };

    HvMultiSwitch(const ImageStrip& frames, int positions, bool isVertical);

    int getSwitchPosition() const { return position; }

    /// Tells the listeners, from the last added to the first, even if the position stays the same.
    void setPosition(int newPosition);

    void addListener(Listener* listener) { listeners.add(listener); }
    void removeListener(Listener* listener) { listeners.remove(listener); }

    void paint(juce::Graphics& g) override { strip.drawFrame(g, position, getLocalBounds()); }
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override { mouseDown(event); }

private:
    const bool vertical;
    const ImageStrip& strip;
    const int numPositions;
    int position = 0;
    juce::ListenerList<Listener> listeners;
};
