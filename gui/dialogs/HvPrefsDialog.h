#pragma once

#include "gui/dialogs/ModalDialog.h"

/// A property panel above Cancel and OK. It knows nothing of preferences, and does not own the panel.
class HvPrefsComponent final : public DialogContent
{
public:
    explicit HvPrefsComponent(juce::PropertyPanel& panel);
};

class HvPrefsDialog final : public ModalDialog
{
public:
    explicit HvPrefsDialog(std::unique_ptr<juce::PropertyPanel> rows)
        : ModalDialog("Preferences"), prefsComponent(makeContent<HvPrefsComponent>(*rows)), panel(std::move(rows))
    {
    }

    HvPrefsComponent* const prefsComponent;

private:
    const std::unique_ptr<juce::PropertyPanel> panel;
};
