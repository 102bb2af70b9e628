#pragma once

#include "gui/widgets/HvStaticText.h"
#include "plugin/HvProcessor.h"

/// A field in a bitmap font for typing a parameter's value. Return, Escape and Tab all commit it.
class HvEditText : public HvStaticText, public juce::Timer
{
public:
    /// Without an owner the field is unbound, and committing does nothing.
    HvEditText(const ImageFont& textFont, const ImageFont& fontForSelection, HvProcessor* owner = nullptr,
               int index = -1);

    /// Keeps caret and selection inside the new text, and returns its length.
    virtual int setEditText(std::string_view newText);

    /// Sets the parameter without telling the host, and shows the value as the parameter writes it.
    void commitText();

    /// A position outside the text stands for its end.
    void setSelection(int newAnchor, int newCaret);

    bool hasSelection() const { return anchor != caret; }
    bool isInSelection(int position) const { return getSelection().contains(position); }
    juce::Point<int> getTextOrigin() const { return getOrigin(getTextWidth()); }

    /// The caret position nearest to `x`.
    int getCharIndexAt(int x) const;

    void insertChar(char character);
    void deleteSelection() { replaceSelection(""); }
    void deleteBackward();
    void deleteForward();
    void moveCaretLeft(bool extendSelection);
    void moveCaretRight(bool extendSelection);
    void resetCaretBlink();
    void setCaretShown(bool shown);

    static bool isAcceptedKey(const juce::KeyPress& key);
    static juce::String getKeyName(const juce::KeyPress& key);

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;
    void timerCallback() override;

private:
    int getLength() const { return static_cast<int>(getText().size()); }
    juce::Range<int> getSelection() const { return juce::Range<int>::between(anchor, caret); }
    void moveCaretTo(int position, bool extendSelection);
    void replaceSelection(std::string_view replacement);
    void handleKey(const juce::KeyPress& key);
    void paintWithSelection(juce::Graphics& g) const;
    void paintCaret(juce::Graphics& g) const;

    const ImageFont& selectionFont;
    HvProcessor* const processor;
    const int parameterIndex;
    int anchor = 0, caret = 0; ///< The selection lies between them.
    bool caretShown = false, blinkOn = true;
};
