#pragma once

#include "plugin/HvProcessor.h"

/// Gives no component the keyboard focus by default, so that the host's shortcuts keep working.
class HvKeyboardFocusTraverser : public juce::KeyboardFocusTraverser
{
public:
    juce::Component* getDefaultComponent(juce::Component*) override { return nullptr; }
};

/// The base of every product's editor. Its virtual functions are how the tool bar and the preset manager reach the
/// product without knowing it. Like all of the interface, it lives on the message thread.
class HvEditor : public juce::AudioProcessorEditor
{
public:
    explicit HvEditor(HvProcessor& owner);
    ~HvEditor() override;

    /// Sets a plain value and tells the host. An index out of range is ignored.
    virtual void setParameter(int index, float value);

    virtual void setKnobDragMode(int /*mode*/) {}
    virtual void setShowValuePopups(bool /*show*/) {}

    /// Scales every JUCE window of the plug-in in this process, not only this one.
    virtual void setInterfaceScale(int percent);

    virtual void setMeterUpdateMsec(int /*milliseconds*/) {}

    /// A preset or a bank has been applied.
    virtual void presetChanged(bool /*isMainGroup*/) {}

    virtual void reservedIntHook(int) {}
    virtual void reservedHook() {}

    /// Applies all preferences, the log level included.
    virtual void loadPreferences();

    HvParameter* getParameter(int index) const { return hvProcessor.getParam(index); }
    HvProcessor& getHvProcessor() const { return hvProcessor; }

    /// The size at an interface scale of 100 %.
    void setNominalSize(int width, int height);
    void applyNominalSize() { setSize(nominalWidth, nominalHeight); }

    std::unique_ptr<juce::ComponentTraverser> createFocusTraverser() override;

protected:
    HvProcessor& hvProcessor;

private:
    int nominalWidth = 0, nominalHeight = 0;
    juce::SharedResourcePointer<juce::TooltipWindow> tooltipWindow;
};
