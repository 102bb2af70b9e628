/*
 * Gives dialogs their ground, their buttons and labels, and their way of opening and ending. A
 * window's constructor creates its content through makeContent, and takeContent then sizes,
 * centres and shows the frame. A click on OK or Cancel goes through endDialog to the window's
 * modal state, and so to whoever waits for its result.
 */
#include "gui/dialogs/ModalDialog.h"

namespace
{
const juce::Colour WindowColour(0xfff0ffff), ContentColour(0xff323e44);
constexpr float LabelFontHeight = 15;
} // namespace

void placeOnDesktop(juce::TopLevelWindow& window)
{
    window.setAlwaysOnTop(true);
    window.addToDesktop();
}

void DialogContent::paint(juce::Graphics& g)
{
    g.fillAll(ContentColour);
}

void DialogContent::buttonClicked(juce::Button* button)
{
    if (button == &okButton)
        endDialog(DialogConfirmed);
    else if (button == &cancelButton)
        endDialog(DialogCancelled);
}

void DialogContent::addButton(juce::TextButton& button, const juce::String& text, juce::Rectangle<int> bounds)
{
    addAndMakeVisible(button);
    button.setButtonText(juce::translate(text));
    button.setBounds(bounds);
    button.addListener(this);
}

// The text appears as given, unlike a button's, so a caller who wants it translated does that
// first.
void DialogContent::addLabel(juce::Label& label, const juce::String& text, juce::Rectangle<int> bounds)
{
    addAndMakeVisible(label);
    label.setFont(juce::Font(LabelFontHeight, juce::Font::plain).withTypefaceStyle("Regular"));
    label.setText(text, juce::dontSendNotification);
    label.setBounds(bounds);
}

void DialogContent::endDialog(DialogResult result)
{
    // The modal state belongs to the window, not to the content inside it.
    getTopLevelComponent()->exitModalState(result);
}

ModalDialog::ModalDialog(const juce::String& title, bool escapeCloses)
    : DialogWindow(title, WindowColour, escapeCloses, false)
{
}

void ModalDialog::takeContent(juce::Component* content)
{
    // `true` fits the window to the content, so the content must have its size by now, and the
    // centring below must come after.
    setContentOwned(content, true);
    centreWithSize(getWidth(), getHeight());
    placeOnDesktop(*this);
}
