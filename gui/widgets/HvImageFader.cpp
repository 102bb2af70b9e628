/*
 * Moves a thumb along a track and tells listeners as the mouse drags it. Changes of position end
 * in `moveTo`, which counts from 0 at the left or top to 1 at the far end; a reversed fader turns
 * its values round on the way in and out. A drag runs from `mouseDown` on the thumb through
 * `mouseDrag` to `mouseUp`, with `drag` set in between.
 */
#include "gui/widgets/HvImageFader.h"

namespace
{
constexpr float FineSpeed = 0.1f;
}

HvImageFader::HvImageFader(const ImageStrip& strip, juce::Rectangle<int> thumbArea, bool isHorizontal, bool isReversed)
    : thumbStrip(strip), horizontal(isHorizontal), reversed(isReversed), thumb(thumbArea)
{
}

void HvImageFader::setValue(float value)
{
    moveTo(reversed ? 1 - value : value);
}

void HvImageFader::moveTo(float newPosition)
{
    position = std::clamp(newPosition, 0.0f, 1.0f);
    updateThumbPosition();
    repaint();
}

void HvImageFader::updateThumbPosition()
{
    // A position of 0.25 with 200 pixels of travel puts the thumb at 50.
    const auto offset = static_cast<int>(std::lround(position * static_cast<float>(getTravel())));
    thumb = horizontal ? thumb.withX(offset) : thumb.withY(offset);
}

void HvImageFader::paint(juce::Graphics& g)
{
    g.setOpacity(opacity);
    const int frame = horizontal ? thumbFrame : 0;
    g.drawImage(thumbStrip.getImage(), thumb.getX(), thumb.getY(), thumb.getWidth(), thumb.getHeight(),
                thumbStrip.getFrameX(frame), thumbStrip.getFrameY(frame), thumb.getWidth(), thumb.getHeight());
}

void HvImageFader::mouseDown(const juce::MouseEvent& event)
{
    if (!interactive || !thumb.contains(event.getPosition()))
        return;

    drag = { alongTravel(event.getPosition()), position, false };
    notify(&Listener::dragStarted);
}

void HvImageFader::mouseDrag(const juce::MouseEvent& event)
{
    if (!drag)
        return;

    // A change of speed starts from where the thumb is, so that it never jumps.
    const int pixel = alongTravel(event.getPosition());
    const bool fine = event.mods.isShiftDown() || event.mods.isCtrlDown() || event.mods.isRightButtonDown();
    if (fine != drag->fine)
        drag = { pixel, position, fine };

    const float distance = static_cast<float>(pixel - drag->startPixel) * (fine ? FineSpeed : 1);
    // Over 200 pixels of travel, 50 pixels move the position by 0.25, or by 0.025 when fine. The
    // lower bound of 1 avoids a division by zero when the thumb fills the track.
    moveTo(drag->startPosition + distance / static_cast<float>(std::max(getTravel(), 1)));
    notify(&Listener::valueChanged);
}

void HvImageFader::mouseUp(const juce::MouseEvent&)
{
    // Cleared before listeners are told; a release without a drag tells nobody.
    if (std::exchange(drag, std::nullopt))
        notify(&Listener::dragEnded);
}

void HvImageFader::mouseDoubleClick(const juce::MouseEvent&)
{
    if (!interactive || !defaultValue)
        return;

    setValue(*defaultValue);
    notify(&Listener::valueChanged);
}

void HvImageFader::notify(void (Listener::*callback)(HvImageFader&))
{
    listeners.call([&](Listener& listener) { (listener.*callback)(*this); });
}
