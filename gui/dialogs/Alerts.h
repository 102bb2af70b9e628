#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/// Shows messages without waiting for the user, and takes its window along when it ends.
class Alerts
{
public:
    Alerts() = default;
    ~Alerts() { window.deleteAndZero(); }

    /// A message that comes while another is showing joins it in the same window.
    void show(const juce::String& title, const juce::String& message);

private:
    juce::Component::SafePointer<juce::AlertWindow> window;
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE(Alerts)
};
