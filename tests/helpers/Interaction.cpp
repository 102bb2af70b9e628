/*
 * Plays the user for components that need no screen: it calls their mouse handlers directly,
 * answers modal windows and menus, and paints components into images to inspect. A press lasts as
 * long as its `Press` object, so a click is one that is created and dropped at once. Actions that
 * finish through JUCE's message queue are followed by a short run of it.
 */
#include "tests/helpers/Interaction.h"

#include "tests/helpers/PluginRig.h"

namespace
{
juce::Image canvasFor(const juce::Component& component)
{
    return { juce::Image::ARGB, component.getWidth(), component.getHeight(), true };
}

juce::Image snapshot(juce::Component& component)
{
    juce::Image image = canvasFor(component);
    juce::Graphics g(image);
    // The flag leaves out the component's own transparency, so the pixels keep the colours it
    // paints.
    component.paintEntireComponent(g, true);
    return image;
}
} // namespace

Press::Press(juce::Component& component, juce::Point<int> position, int modifiers, int clicks)
    : target(&component), start(position), current(position), clickCount(clicks)
{
    target->mouseDown(event(modifiers));
}

Press::~Press()
{
    if (target)
        target->mouseUp(event(0));
    // The handler for the release may have deleted the component, which clears the safe pointer,
    // so it is checked again.
    if (target && clickCount == 2)
        target->mouseDoubleClick(event(0));
}

void Press::dragTo(juce::Point<int> position, int modifiers)
{
    // Stored first, since `event` reads it; the release later happens at this point too.
    current = position;
    target->mouseDrag(event(modifiers));
}

juce::MouseEvent Press::event(int modifiers) const
{
    const juce::MouseInputSource mouse = juce::Desktop::getInstance().getMainMouseSource();
    const juce::ModifierKeys keys(modifiers | juce::ModifierKeys::leftButtonModifier);
    const juce::Time now = juce::Time::getCurrentTime();
    return { mouse,      current.toFloat(), keys, 0, 0, 0, 0, 0, target, target, now, start.toFloat(), now,
             clickCount, current != start };
}

void click(juce::Component& component)
{
    const Press press(component, component.getLocalBounds().getCentre());
}

void doubleClick(juce::Component& component)
{
    const Press press(component, component.getLocalBounds().getCentre(), 0, 2);
}

juce::Component& openWindow(const juce::String& name)
{
    juce::Component* window = juce::Component::getCurrentlyModalComponent();
    if (!window || window->getName() != name)
        throw std::runtime_error("No window " + name.toStdString() + " is open");
    return *window;
}

void pressButton(juce::Component& window, const juce::String& name)
{
    click(*findChild<juce::Button>(window, name));
    runMessages();
}

void chooseFromMenu(int id)
{
    // The id becomes the menu's result, and the callback that receives it runs from the message
    // queue.
    openWindow("menu").exitModalState(id);
    runMessages();
}

std::string describe(const juce::PopupMenu& menu)
{
    juce::StringArray items;
    for (juce::PopupMenu::MenuItemIterator iterator(menu); iterator.next();)
    {
        const juce::PopupMenu::Item& item = iterator.getItem();
        const juce::String text = (item.isTicked ? "*" : "") + item.text + (item.subMenu ? " >" : "");
        // The brackets enclose the tick and the submenu sign as well: a ticked, disabled Mid reads
        // "(*Mid)".
        items.add(item.isEnabled ? text : "(" + text + ")");
    }
    return items.joinIntoString(" | ").toStdString();
}

juce::File makeNumberedStrip(int frames, int frameSize)
{
    juce::Image image(juce::Image::ARGB, frameSize, frames * frameSize, true);
    // The red value is the frame's number, so numbers must stay within 0 to 255. With two frames
    // of 8, the image is 8 by 16 and rows 8 to 15 have red 1.
    for (int frame = 0; frame < frames; ++frame)
        image.clear({ 0, frame * frameSize, frameSize, frameSize },
                    juce::Colour(static_cast<juce::uint8>(frame), 0, 0));

    const juce::File file = toFile(TestHome()).getNonexistentChildFile("strip", ".png");
    juce::PNGImageFormat().writeImageToStream(image, *file.createOutputStream());
    return file;
}

int frameAt(juce::Component& component, juce::Point<int> point)
{
    const juce::Colour colour = snapshot(component).getPixelAt(point.x, point.y);
    // Frame 0 is opaque black, so only transparency can tell an unpainted point from it.
    return colour.isTransparent() ? -1 : colour.getRed();
}

int frameShown(juce::Component& component)
{
    return frameAt(component, component.getLocalBounds().getCentre());
}

bool paintsFrame(juce::Component& component, const ImageStrip& strip, int frame, juce::Rectangle<int> area)
{
    const juce::Image actual = snapshot(component), expected = canvasFor(component);
    {
        // The inner scope ends the drawing before the pixels are compared.
        juce::Graphics g(expected);
        strip.drawFrame(g, frame, component.getLocalBounds());
    }

    // The area only limits the comparison; the expected frame is still drawn across the whole
    // component.
    area = area.isEmpty() ? component.getLocalBounds() : area;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (actual.getPixelAt(x, y) != expected.getPixelAt(x, y))
                return false;
    return true;
}
