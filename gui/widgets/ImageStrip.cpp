/*
 * Loads an image, divides it into equal frames and draws one of them by its number. Loading comes
 * before the grid, because setFrameGrid measures the image; it also puts the usable range back to
 * all frames.
 */
#include "gui/widgets/ImageStrip.h"

#include "engine/support/HvLog.h"

ImageStrip::ImageStrip(const juce::File& file, int numColumns, int numRows)
{
    load(file, numColumns, numRows);
}

void ImageStrip::load(const juce::File& file, int numColumns, int numRows)
{
    if (loadImage(file))
        return setFrameGrid(numColumns, numRows);

    HV_LOG(Critical, WidgetLogSource, "image load failed: %s", file.getFullPathName().toRawUTF8());
    setFrameGrid(0, 0);
}

bool ImageStrip::loadImage(const juce::File& file)
{
    image = juce::ImageFileFormat::loadFrom(file);
    return image.isValid();
}

void ImageStrip::setFrameGrid(int numColumns, int numRows)
{
    columns = rows = 1;
    if (image.isValid() && (numColumns > 0 || numRows > 0))
    {
        const int width = image.getWidth(), height = image.getHeight();
        // The missing count follows from the shape of the image: 640 by 64 pixels in one row give
        // 640 * 1 / 64 = 10 columns. The minimum of 1 keeps the divisions below from dividing by
        // zero.
        columns = numColumns > 0 ? numColumns : std::max(1, width * numRows / height);
        rows = numRows > 0 ? numRows : std::max(1, height * numColumns / width);
        frameWidth = width / columns;
        frameHeight = height / rows;
    }
    count = frameCount = columns * rows;
    firstFrame = 0;
}

int ImageStrip::getFrameX(int frame) const
{
    const int index = getFrameIndex(frame);
    // Numbered down columns of 4 rows, frame 5 is in column 1; numbered along rows of 3 columns,
    // it is in column 2.
    return (rowMajor ? index % columns : index / rows) * frameWidth;
}

int ImageStrip::getFrameY(int frame) const
{
    const int index = getFrameIndex(frame);
    return (rowMajor ? index / columns : index % rows) * frameHeight;
}

int ImageStrip::getFrameAt(float fraction) const
{
    // In single precision, where 131 × (20 / 131) is 20 and not just below it.
    const float position = static_cast<float>(count) * fraction;
    // A fraction of 1 gives `count` itself, one past the last frame, hence the clamp.
    return std::clamp(static_cast<int>(position), 0, count - 1);
}

void ImageStrip::drawFrame(juce::Graphics& g, int frame, juce::Rectangle<int> area) const
{
    if (frameWidth > 0 && frameHeight > 0)
        g.drawImage(image, area.getX(), area.getY(), area.getWidth(), area.getHeight(), getFrameX(frame),
                    getFrameY(frame), frameWidth, frameHeight);
}
