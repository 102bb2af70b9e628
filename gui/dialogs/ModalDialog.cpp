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

void DialogContent::addLabel(juce::Label& label, const juce::String& text, juce::Rectangle<int> bounds)
{
    addAndMakeVisible(label);
    label.setFont(juce::Font(LabelFontHeight, juce::Font::plain).withTypefaceStyle("Regular"));
    label.setText(text, juce::dontSendNotification);
    label.setBounds(bounds);
}

void DialogContent::endDialog(DialogResult result)
{
    getTopLevelComponent()->exitModalState(result);
}

ModalDialog::ModalDialog(const juce::String& title, bool escapeCloses)
    : DialogWindow(title, WindowColour, escapeCloses, false)
{
}

void ModalDialog::takeContent(juce::Component* content)
{
    setContentOwned(content, true);
    centreWithSize(getWidth(), getHeight());
    placeOnDesktop(*this);
}

// On X11, JUCE raises the top modal window and then puts the one beneath it on top by mistake. So where one dialog has
// opened another, that one raises itself once more when JUCE has finished.

void ModalDialog::broughtToFront()
{
    DialogWindow::broughtToFront();
    if (getNumCurrentlyModalComponents() > 1)
        triggerAsyncUpdate();
}

void ModalDialog::handleAsyncUpdate()
{
    if (isCurrentlyModal())
        toFront(true);
    cancelPendingUpdate();
}
