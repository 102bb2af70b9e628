#pragma once

#include "gui/dialogs/ModalSlot.h"

/// Makes the system's window, always on top, for one that has its final size and place. Made any earlier, it would have
/// to be moved and made anew, and on X11 that now and then leaves it in the corner of the screen.
void placeOnDesktop(juce::TopLevelWindow& window);

/// What the inside of every dialog has: its ground, and buttons that end it.
class DialogContent : public juce::Component, public juce::Button::Listener
{
public:
    void paint(juce::Graphics& g) override;
    void buttonClicked(juce::Button* button) override;

protected:
    void addButton(juce::TextButton& button, const juce::String& text, juce::Rectangle<int> bounds);
    void addLabel(juce::Label& label, const juce::String& text, juce::Rectangle<int> bounds);
    void endDialog(DialogResult result);

    // Placed by each dialog that wants them.
    juce::TextButton okButton{ "okButton" }, cancelButton{ "cancelButton" };
};

/// A small window with only a close button, centred and on top of everything. A ModalSlot shows it.
class ModalDialog : public juce::DialogWindow
{
public:
    void closeButtonPressed() override { exitModalState(DialogCancelled); }

protected:
    explicit ModalDialog(const juce::String& title, bool escapeCloses = true);

    /// Creates the content, which the window owns and fits itself to.
    template <class Content, class... Arguments>
    Content* makeContent(Arguments&&... arguments)
    {
        auto* content = new Content(std::forward<Arguments>(arguments)...);
        takeContent(content);
        return content;
    }

private:
    void takeContent(juce::Component* content);
};
