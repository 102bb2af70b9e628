/*
 * Fills, paints and closes the About box. The window's constructor makes the content, which places
 * its own labels and button and sets the size that the window then takes on.
 */
#include "gui/dialogs/AboutDialog.h"

#include "plugin/ProductInfo.h"

#include <EmbeddedImages.h>

AboutComponent::AboutComponent(const juce::AudioProcessor& processor)
    : logo(juce::ImageCache::getFromMemory(EmbeddedImages::AboutLogo_png, EmbeddedImages::AboutLogo_pngSize))
{
    addLabel(productLabel, getProductInfoString(processor), { 32, 146, 300, 24 });
    addLabel(buildDateLabel, juce::String("Build date: ") + getBuildDateString(), { 32, 168, 300, 24 });
    for (juce::Label* label : { &productLabel, &buildDateLabel })
        label->setJustificationType(juce::Justification::topLeft);

    addButton(okButton, "OK", { 137, 232, 79, 24 });
    setSize(348, 272);
}

void AboutComponent::paint(juce::Graphics& g)
{
    // The ground has to come first, as its fill would cover the logo.
    DialogContent::paint(g);
    g.setColour(juce::Colours::black);
    g.drawImageWithin(logo, 44, 4, 254, 132, juce::RectanglePlacement::centred);
}

AboutDialog::AboutDialog(const juce::AudioProcessor& processor)
    : ModalDialog("About", false), aboutComponent(makeContent<AboutComponent>(processor))
{
}

// The window is built with `escapeCloses` false, so this handles the key that closes it. Returning
// false leaves other keys to JUCE.
bool AboutDialog::keyPressed(const juce::KeyPress& key)
{
    const bool isReturn = key.isKeyCode(juce::KeyPress::returnKey);
    if (isReturn)
        exitModalState(DialogConfirmed);
    return isReturn;
}
