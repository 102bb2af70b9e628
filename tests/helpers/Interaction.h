#pragma once

// A user's hands and eyes, for components that need not be on a screen.

#include "gui/widgets/ImageStrip.h"
#include "tests/helpers/Messages.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

/// The left button on one component, from its press to the end of this object.
class Press
{
public:
    Press(juce::Component& component, juce::Point<int> position, int modifiers = 0, int clicks = 1);
    ~Press();

    void dragTo(juce::Point<int> position, int modifiers = 0);

private:
    juce::MouseEvent event(int modifiers) const;

    juce::Component::SafePointer<juce::Component> target;
    const juce::Point<int> start;
    juce::Point<int> current;
    const int clickCount;
};

void click(juce::Component& component);
void doubleClick(juce::Component& component);

/// The first component below `parent` of that type and, if one is given, that name.
template <class Type = juce::Component>
Type* findChild(juce::Component& parent, const juce::String& name = {})
{
    for (juce::Component* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*>(child); match && (name.isEmpty() || child->getName() == name))
            return match;
        if (Type* match = findChild<Type>(*child, name))
            return match;
    }
    return nullptr;
}

/// The foremost modal window. The test ends unless it has that name; a pop-up menu's is "menu".
juce::Component& openWindow(const juce::String& name);

// These two also let what follows from them run.
void pressButton(juce::Component& window, const juce::String& name);
void chooseFromMenu(int id);

/// "Factory > | (Save) | *Warm": the items, with a tick as "*", disabled ones in brackets, and ">" for a submenu.
std::string describe(const juce::PopupMenu& menu);

/// A file for a strip of one column whose frames can be told apart by `frameAt`.
juce::File makeNumberedStrip(int frames, int frameSize = 8);

/// The number of the frame of a numbered strip that the component paints at a point, or -1 for none.
int frameAt(juce::Component& component, juce::Point<int> point);
int frameShown(juce::Component& component);

/// Whether the component paints exactly that frame, inside `area` if one is given.
bool paintsFrame(juce::Component& component, const ImageStrip& strip, int frame, juce::Rectangle<int> area = {});
