#pragma once

#include "gui/dialogs/ModalDialog.h"

#include <juce_audio_processors/juce_audio_processors.h>

/// The maker's logo, the product line and the build date. A press on its ground closes it.
class AboutComponent final : public DialogContent
{
public:
    explicit AboutComponent(const juce::AudioProcessor& processor);

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent&) override { endDialog(DialogCancelled); }

private:
    juce::Label productLabel{ "product" }, buildDateLabel{ "new label" };
    const juce::Image logo;
};

class AboutDialog final : public ModalDialog
{
public:
    explicit AboutDialog(const juce::AudioProcessor& processor);

    /// Return closes the box, and no other key does.
    bool keyPressed(const juce::KeyPress& key) override;

    AboutComponent* const aboutComponent;
};
