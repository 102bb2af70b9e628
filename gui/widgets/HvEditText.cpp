/*
 * Edits a line of text with caret and selection, and passes it to a parameter on commit. Typing
 * and deleting run through `replaceSelection`, which rebuilds the text with `setEditText` and then
 * places the caret. Caret movements go through `moveCaretTo` to `setSelection`, which keeps both
 * ends inside the text. Focus starts and stops the caret's blink timer; losing it commits nothing,
 * so the keys that leave the field commit first.
 */
#include "gui/widgets/HvEditText.h"

#include "gui/widgets/ImageStrip.h"

using juce::KeyPress;

namespace
{
constexpr int BlinkMs = 500;
constexpr int CaretWidth = 2;
const juce::Colour CaretOn(0xffd3d3d3), CaretOff(0xff555555);

bool isPrintable(int code)
{
    return code >= ' ' && code <= '~';
}
} // namespace

HvEditText::HvEditText(const ImageFont& textFont, const ImageFont& fontForSelection, HvProcessor* owner, int index)
    : HvStaticText(textFont), selectionFont(fontForSelection), processor(owner), parameterIndex(index)
{
    setWantsKeyboardFocus(true);
}

int HvEditText::setEditText(std::string_view newText)
{
    setText(newText);
    // Set again after the text, because a shorter text may leave them outside: caret 7 in a new
    // text of length 4 becomes 4.
    setSelection(anchor, caret);
    return getLength();
}

void HvEditText::commitText()
{
    // Without a processor, or where `getParam` gives null, the typed text stays as it is.
    if (HvParameter* parameter = processor ? processor->getParam(parameterIndex) : nullptr)
    {
        const float value = parameter->getValueForText(getText());
        parameter->setValue(value);
        setEditText(parameter->getTextWithUnits(value).toStdString());
    }
}

void HvEditText::setSelection(int newAnchor, int newCaret)
{
    // Negative positions go to the end too, so (0, -1) selects everything.
    const auto inside = [this](int position) {
        return position < 0 || position > getLength() ? getLength() : position;
    };
    if (anchor == inside(newAnchor) && caret == inside(newCaret))
        return;

    anchor = inside(newAnchor);
    caret = inside(newCaret);
    repaint();
}

int HvEditText::getCharIndexAt(int x) const
{
    int index = 0, left = getTextOrigin().x;
    for (const signed char code : getText())
    {
        // Past a character's middle counts as behind it. With the text at 10 and characters 8
        // wide, x = 13 gives index 0 and x = 15 gives 1.
        if (left + font.getCharWidth(code) / 2 > x)
            break;
        left += font.getCharWidth(code);
        ++index;
    }
    return index;
}

void HvEditText::replaceSelection(std::string_view replacement)
{
    // Taken before the text changes, since `setEditText` may move anchor and caret. Replacing 1 to
    // 3 of "12.5" with "0" gives "105" and caret 2; an empty selection makes it a plain insertion.
    const juce::Range selection = getSelection();
    setEditText(std::string(getText()).replace(selection.getStart(), selection.getLength(), replacement));
    moveCaretTo(selection.getStart() + static_cast<int>(replacement.size()), false);
}

void HvEditText::insertChar(char character)
{
    replaceSelection({ &character, 1 });
}

void HvEditText::deleteBackward()
{
    // Selects the character before the caret, so that one deletion serves both cases. At the start
    // the selection stays empty and nothing is deleted.
    if (!hasSelection())
        moveCaretLeft(true);
    deleteSelection();
}

void HvEditText::deleteForward()
{
    if (!hasSelection())
        moveCaretRight(true);
    deleteSelection();
}

void HvEditText::moveCaretTo(int position, bool extendSelection)
{
    // Clamped here because `setSelection` would send -1 to the end, and moving left from the start
    // must stay there.
    position = std::clamp(position, 0, getLength());
    setSelection(extendSelection ? anchor : position, position);
}

void HvEditText::moveCaretLeft(bool extendSelection)
{
    // Without Shift, a selection collapses to its near edge: from 2 to 5, the caret goes to 2.
    moveCaretTo(hasSelection() && !extendSelection ? getSelection().getStart() : caret - 1, extendSelection);
}

void HvEditText::moveCaretRight(bool extendSelection)
{
    moveCaretTo(hasSelection() && !extendSelection ? getSelection().getEnd() : caret + 1, extendSelection);
}

void HvEditText::resetCaretBlink()
{
    blinkOn = true;
    // Restarting the timer keeps the caret bright for a full period.
    startTimer(BlinkMs);
}

void HvEditText::setCaretShown(bool shown)
{
    caretShown = shown;
    if (shown)
        resetCaretBlink();
    else
        stopTimer();
    repaint();
}

bool HvEditText::isAcceptedKey(const KeyPress& key)
{
    // The numeric keypad has key codes of its own.
    return isPrintable(key.getKeyCode()) || juce::String("0123456789-.").containsChar(key.getTextCharacter());
}

juce::String HvEditText::getKeyName(const KeyPress& key)
{
    const std::pair<int, const char*> names[] = {
        { KeyPress::backspaceKey, "backspace" }, { KeyPress::tabKey, "tab" },   { KeyPress::returnKey, "return" },
        { KeyPress::escapeKey, "escape" },       { KeyPress::leftKey, "left" }, { KeyPress::rightKey, "right" },
        { KeyPress::deleteKey, "delete" },
    };
    for (const auto& [code, name] : names)
        if (key.isKeyCode(code))
            return name;
    return juce::String::charToString(key.getTextCharacter());
}

bool HvEditText::keyPressed(const KeyPress& key)
{
    HV_LOG(Info, WidgetLogSource, "keyPressed: %d (%s)", key.getKeyCode(), getKeyName(key).toRawUTF8());
    if (isEnabled())
        handleKey(key);
    repaint();
    // Keys that do nothing here are consumed as well, even while disabled, so they do not travel
    // on to parent components.
    return true;
}

void HvEditText::handleKey(const KeyPress& key)
{
    const bool shift = key.getModifiers().isShiftDown();

    if (isAcceptedKey(key))
    {
        // With Ctrl held, a letter key types a control character.
        if (const auto typed = static_cast<int>(key.getTextCharacter()); isPrintable(typed))
            insertChar(static_cast<char>(typed));
    }
    else if (key.isKeyCode(KeyPress::backspaceKey))
        deleteBackward();
    else if (key.isKeyCode(KeyPress::deleteKey))
        deleteForward();
    else if (key.isKeyCode(KeyPress::leftKey))
        moveCaretLeft(shift);
    else if (key.isKeyCode(KeyPress::rightKey))
        moveCaretRight(shift);
    else if (key.isKeyCode(KeyPress::tabKey))
    {
        commitText();
        moveKeyboardFocusToSibling(!shift);
    }
    else if (key.isKeyCode(KeyPress::returnKey) || key.isKeyCode(KeyPress::escapeKey))
    {
        commitText();
        unfocusAllComponents();
    }
}

void HvEditText::mouseDown(const juce::MouseEvent& event)
{
    if (!isEnabled())
        return;

    if (event.getNumberOfClicks() > 1)
        setSelection(0, getLength());
    else
        moveCaretTo(getCharIndexAt(event.x), event.mods.isShiftDown());

    // JUCE asserts if a component that is not showing asks for focus.
    if (isShowing())
        grabKeyboardFocus();
}

void HvEditText::mouseDrag(const juce::MouseEvent& event)
{
    if (isEnabled())
        moveCaretTo(getCharIndexAt(event.x), true);
}

void HvEditText::focusGained(FocusChangeType cause)
{
    HV_LOG(Info, WidgetLogSource, "focusGained cause %d this %p", cause, static_cast<void*>(this));
    // Tabbing in selects all, so typing replaces the old value. A click keeps the caret that
    // `mouseDown` has just set.
    if (cause == focusChangedByTabKey)
        setSelection(0, getLength());
    setCaretShown(true);
}

void HvEditText::focusLost(FocusChangeType cause)
{
    HV_LOG(Info, WidgetLogSource, "focusLost cause %d this %p", cause, static_cast<void*>(this));
    setSelection(0, 0);
    setCaretShown(false);
}

void HvEditText::timerCallback()
{
    blinkOn = !blinkOn;
    if (caretShown)
        repaint();
}

void HvEditText::paint(juce::Graphics& g)
{
    if (hasSelection())
        paintWithSelection(g);
    else
        HvStaticText::paint(g);

    if (caretShown)
        paintCaret(g);
}

void HvEditText::paintWithSelection(juce::Graphics& g) const
{
    juce::Point pen = getTextOrigin();
    for (int index = 0; const signed char code : getText())
    {
        (isInSelection(index++) ? selectionFont : font).drawChar(g, pen.x, pen.y, code);
        // Both fonts advance by the normal font's width, so selecting text does not shift it.
        pen.x += font.getCharWidth(code);
    }
}

void HvEditText::paintCaret(juce::Graphics& g) const
{
    const juce::Point origin = getTextOrigin();
    g.setColour(blinkOn ? CaretOn : CaretOff);
    g.fillRect(origin.x + font.getStringWidth(getText().substr(0, caret)), origin.y, CaretWidth, font.getHeight());
}
