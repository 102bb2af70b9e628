#pragma once

#include "gui/widgets/ImageStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

/// A thumb that is dragged along a line, for values from 0 to 1. Shift, Ctrl or the right button slow it tenfold.
class HvImageFader : public juce::Component
{
public:
    /// Listeners are called from the last added to the first, and may remove themselves meanwhile.
    struct Listener
    {
        virtual ~Listener() = default;
        virtual void valueChanged(HvImageFader& fader) = 0;
        virtual void dragStarted(HvImageFader& fader) = 0;
        virtual void dragEnded(HvImageFader& fader) = 0;
    };

    /// `thumbArea` gives the thumb's size, and its place across the line of travel.
    HvImageFader(const ImageStrip& strip, juce::Rectangle<int> thumbArea, bool isHorizontal, bool isReversed = false);

    float getValue() const { return reversed ? 1 - position : position; }

    /// Tells no listener.
    void setValue(float value);

    void refreshValue() { setValue(getValue()); }
    void updateThumbPosition();

    void addListener(Listener* listener) { listeners.add(listener); }
    void removeListener(Listener* listener) { listeners.remove(listener); }

    void paint(juce::Graphics& g) override;
    void resized() override { updateThumbPosition(); }
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;

    bool interactive = true;
    float opacity = 1;
    int thumbFrame = 0;                ///< Of a horizontal fader; a vertical one draws its image's top-left corner.
    std::optional<float> defaultValue; ///< Where a double-click puts it.

private:
    /// A stretch of a drag at one speed.
    struct DragPhase
    {
        int startPixel;
        float startPosition;
        bool fine;
    };

    int alongTravel(juce::Point<int> point) const { return horizontal ? point.x : point.y; }
    int getTravel() const { return horizontal ? getWidth() - thumb.getWidth() : getHeight() - thumb.getHeight(); }
    void moveTo(float newPosition);
    void notify(void (Listener::*callback)(HvImageFader&));

    const ImageStrip& thumbStrip;
    const bool horizontal;
    const bool reversed; ///< The value is 1 at the start of the travel.
    juce::Rectangle<int> thumb;
    float position = 0;
    std::optional<DragPhase> drag;
    juce::ListenerList<Listener> listeners;
};
