#pragma once

#include "gui/dialogs/FrontKeeper.h"

/// A file chooser in the form of a dialog, for a ModalSlot. It has no window itself. It is what keeps the editor from
/// taking clicks while the desktop's chooser, which on Linux is another program, is open.
class FileDialog final : public juce::Component
{
public:
    /// `browserFlags` are those of `juce::FileBrowserComponent`.
    FileDialog(const juce::String& title, int browserFlags);

    juce::File getFile() const { return chooser.getResult(); }

private:
    void visibilityChanged() override;

    juce::FileChooser chooser;
    const int flags;
    FrontKeeper frontKeeper; ///< For the question before overwriting.
};
