/*
 * Turns a mouse position into a switch position, which setPosition clamps, stores and reports.
 * With 4 positions across 100 pixels, x = 60 gives 2; a drag to x = 130 gives 5, clamped to 3.
 */
#include "gui/widgets/HvMultiSwitch.h"

HvMultiSwitch::HvMultiSwitch(const ImageStrip& frames, int positions, bool isVertical)
    : vertical(isVertical), strip(frames), numPositions(std::max(positions, 1))
{
}

void HvMultiSwitch::setPosition(int newPosition)
{
    newPosition = std::clamp(newPosition, 0, numPositions - 1);
    if (std::exchange(position, newPosition) != newPosition)
        repaint();
    listeners.call([this](Listener& listener) { listener.valueChanged(*this); });
}

void HvMultiSwitch::mouseDown(const juce::MouseEvent& event)
{
    if (!getBounds().isEmpty())
        setPosition(vertical ? numPositions * event.y / getHeight() : numPositions * event.x / getWidth());
}
