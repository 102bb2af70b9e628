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
    explicit HvPrefsDialog(juce::PropertyPanel& panel)
        : ModalDialog("Preferences"), prefsComponent(makeContent<HvPrefsComponent>(panel))
    {
    }

    HvPrefsComponent* const prefsComponent;
};
