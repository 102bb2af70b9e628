/*
 * Paints single widgets from strips whose frames carry their own number, then reads that number
 * back from the picture to learn which frame was drawn. Values, mouse moves and meter levels go in
 * by hand, so no real clock or audio is needed. FedMeter and FaderLog stand between the tests and
 * the widgets: one supplies levels, the other records events. Strips are declared before the
 * widgets that point to them, because those keep using them while painting.
 */
#include "gui/widgets/HvImageButton.h"
#include "gui/widgets/HvImageFader.h"
#include "gui/widgets/HvImageFrameComponent.h"
#include "gui/widgets/HvImageMeter.h"
#include "gui/widgets/HvImageStripBlendComponent.h"
#include "gui/widgets/HvLookAndFeel.h"
#include "gui/widgets/HvMultiSwitch.h"
#include "tests/helpers/Interaction.h"
#include "tests/helpers/PluginRig.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace
{
struct Widgets : testing::Test, PluginRig
{
    static ImageStrip numbered(int frames) { return { makeNumberedStrip(frames), 1, frames }; }
};

struct FedMeter : HvImageMeter
{
    FedMeter(HvProcessor& processor, const ImageStrip& needle, const ImageStrip& lamp)
        : HvImageMeter(processor, -30, 3, 0.5f)
    {
        setSize(40, 40);
        setMeterStrip(&needle);
        setOverlayStrip(&lamp, 0, -4);
    }

    // Hands each level over once and leaves an empty reading behind, so later ticks find nothing
    // new and the needle can fall.
    void readMeterLevels(MeterLevels& levels) override { levels = std::exchange(next, {}); }

    void feed(float dB)
    {
        next = { { -144, dB }, true };
        // Runs one tick directly, which makes the result independent of the real timer.
        timerCallback();
    }

    MeterLevels next{};
};

struct FaderLog : HvImageFader::Listener
{
    void valueChanged(HvImageFader& fader) override { events.push_back(juce::String(fader.getValue(), 2)); }
    void dragStarted(HvImageFader&) override { events.push_back("start"); }
    void dragEnded(HvImageFader&) override { events.push_back("end"); }

    std::vector<juce::String> events;
};
} // namespace

TEST_F(Widgets, AStripDerivesItsGridAndClampsFrameNumbers)
{
    ImageStrip strip(makeNumberedStrip(2, 30), 3, 0);
    // A row count of 0 is worked out from the picture: six rows in each of 3 columns make 18
    // frames.
    EXPECT_EQ(strip.getNumFrames(), 18);
    // Frames are 10 pixels square. Counted down the columns, 7 is 6 + 1, so column 1 and row 1;
    // counted along the rows it is 2 * 3 + 1, so column 1 and row 2.
    EXPECT_EQ(std::pair(strip.getFrameX(7), strip.getFrameY(7)), std::pair(10, 10));
    strip.rowMajor = true;
    EXPECT_EQ(std::pair(strip.getFrameX(7), strip.getFrameY(7)), std::pair(10, 20));

    strip.setFrameGrid(0, 2);
    HvImageFrameComponent picture(strip);
    picture.setSize(10, 10);
    for (auto [frame, shown] : { std::pair{ 99, 1 }, { -1, 0 } })
    {
        picture.setFrame(frame);
        EXPECT_EQ(frameShown(picture), shown);
    }
}

TEST_F(Widgets, AKnobGivesEachFrameAnEqualShareAndVanishesWhenDisabled)
{
    const ImageStrip strip = numbered(64);
    HvLookAndFeel look;
    HvImageKnob knob("", *processor, Bass);
    knob.setSize(20, 20);
    knob.setRange(0, 1);
    knob.setImageStrip(&strip);
    knob.setLookAndFeel(&look);

    // The frame is the value times 64, rounded down: 0.0156 gives 0.998 and so frame 0, while 1/64
    // gives exactly 1. The top value would give 64 and is held at 63.
    for (auto [value, frame] : { std::pair{ 0.0, 0 }, { 0.0156, 0 }, { 0.015625, 1 }, { 0.5, 32 }, { 1.0, 63 } })
    {
        knob.setValue(value, juce::dontSendNotification);
        EXPECT_EQ(frameShown(knob), frame);
    }
    knob.setEnabled(false);
    EXPECT_EQ(frameShown(knob), -1);

    // 0.25 is a position on the knob's travel, which the Bass parameter turns into decibels. Index
    // -1 belongs to no parameter, so there is no text.
    EXPECT_EQ(knob.getTextFromValue(0.25), "-6.0 dB");
    EXPECT_EQ(HvImageKnob("", *processor, -1).getTextFromValue(0.25), "");
}

TEST_F(Widgets, AButtonPaintsTheFrameOfItsState)
{
    struct Case
    {
        int frames;
        bool reverse;
        std::array<int, 8> shown; // Off and then on: normal, under the mouse, pressed, disabled.
    };
    // Four frames hold normal and pressed for off, then for on; eight hold all four states for
    // each. Reversing two frames puts "on" at 0. Three frames fit no layout, so frame 0 is used
    // throughout, which reversed is 2.
    for (auto [frames, reverse, expected] : {
             Case{ 2, true, { 1, 1, 0, 1, 0, 0, 0, 0 } },
             Case{ 4, false, { 0, 0, 1, 0, 2, 2, 3, 2 } },
             Case{ 8, false, { 0, 1, 2, 3, 4, 5, 6, 7 } },
             Case{ 3, true, { 2, 2, 2, 2, 2, 2, 2, 2 } },
         })
    {
        const ImageStrip strip = numbered(frames);
        HvImageButton button;
        button.setSize(20, 20);
        button.setImageStrip(&strip, reverse);

        std::vector<int> shown;
        for (const bool on : { false, true })
            for (const int state : { 0, 1, 2, 3 })
            {
                button.setToggleState(on, juce::dontSendNotification);
                button.setEnabled(state != 3);
                // State 3 wraps to normal, as disabled is not a mouse state. This call comes last
                // because JUCE works the state out afresh when a button is enabled or disabled.
                button.setState(static_cast<juce::Button::ButtonState>(state % 3));
                shown.push_back(frameShown(button));
            }
        EXPECT_THAT(shown, ElementsAreArray(expected)) << frames;
    }
}

TEST_F(Widgets, AMultiSwitchFollowsTheMouse)
{
    const ImageStrip strip = numbered(4);
    HvMultiSwitch multiSwitch(strip, 4, false);
    multiSwitch.setSize(100, 10);

    Press press(multiSwitch, { 0, 5 });
    // Four positions share 100 pixels, 25 each, so 24 is still in the first. At 100 the division
    // gives 4, held at 3, and left of the switch it stays at 0.
    for (auto [x, position] : { std::pair{ 24, 0 }, { 25, 1 }, { 100, 3 }, { -60, 0 } })
    {
        press.dragTo({ x, 5 });
        EXPECT_EQ(frameShown(multiSwitch), position);
    }
}

TEST_F(Widgets, AFaderMovesOnlyByItsThumbAndSlowsDownWithoutAJump)
{
    const ImageStrip strip = numbered(1);
    FaderLog log;
    HvImageFader fader(strip, { 8, 8 }, false, true);
    fader.setSize(8, 108);
    fader.addListener(&log);
    fader.defaultValue = 0.25f;

    // The thumb covers only the top 8 pixels, so a press at 50 misses it and must leave no event
    // in the log.
    Press(fader, { 4, 50 }).dragTo({ 4, 70 });
    {
        Press press(fader, { 4, 4 });
        press.dragTo({ 4, 44 });
        // The thumb travels 100 pixels, so 40 down gave 0.60. The first move with Shift only sets
        // a new starting point and keeps 0.60; the next 100 pixels count a tenth, which gives
        // 0.50.
        press.dragTo({ 4, 54 }, juce::ModifierKeys::shiftModifier);
        press.dragTo({ 4, 154 }, juce::ModifierKeys::shiftModifier);
    }
    // At 0.50 the thumb begins at pixel 50, so the pixel above it shows no frame.
    EXPECT_EQ(std::pair(frameAt(fader, { 4, 49 }), frameAt(fader, { 4, 50 })), std::pair(-1, 0));

    // The second click of a double click restores the default of 0.25 and starts no drag.
    Press(fader, { 4, 4 }, 0, 2).dragTo({ 4, 4 });
    EXPECT_THAT(log.events, ElementsAre("start", "0.60", "0.60", "0.50", "end", "0.25"));
}

TEST_F(Widgets, TheMeterPointsAtItsMarksAndLightsFromZero)
{
    const ImageStrip needle = numbered(131), lamp = numbered(2);
    FedMeter meter(*processor, needle, lamp);

    // Levels rise from row to row because the needle falls only slowly. Between marks it moves
    // evenly: -15 is halfway from -20 to -10, and 32 is halfway from 20 to 44. Beyond the ends it
    // stops at 0 and 130.
    for (auto [dB, frame] : { std::pair{ -40.f, 0 },
                              { -25.f, 10 },
                              { -20.f, 20 },
                              { -15.f, 32 },
                              { -10.f, 44 },
                              { -7.f, 55 },
                              { -6.f, 59 },
                              { -3.f, 73 },
                              { -1.f, 91 },
                              { 0.f, 100 },
                              { 1.f, 114 },
                              { 10.f, 130 } })
    {
        meter.feed(dB);
        EXPECT_EQ(frameShown(meter), frame) << dB;
        EXPECT_EQ(frameAt(meter, { 2, 2 }), dB >= 0) << dB;
    }
}

TEST_F(Widgets, TheMeterFallsHalfADecibelEachTick)
{
    const ImageStrip needle = numbered(131), lamp = numbered(2);
    FedMeter meter(*processor, needle, lamp);
    meter.feed(1);

    int ticks = 0;
    // The bound of 100 ends the loop if the needle never comes down.
    for (; frameShown(meter) > 0 && ticks < 100; ++ticks)
        meter.timerCallback();
    // From 1 down to -30 is 31 decibels, and at half a decibel each tick that takes 62 ticks.
    EXPECT_EQ(ticks, 62);
}

TEST_F(Widgets, TheGlowBlendsNeighbouringFrames)
{
    // Frames 0 and 1 of this grid are the numbers 50 and 150 at their centres.
    const ImageStrip strip(makeNumberedStrip(200, 1), 1, 2);
    HvImageStripBlendComponent glow;
    glow.setSize(1, 100);
    glow.setImageStrip(&strip);

    // A value of 0.25 mixes a quarter of frame 1 into frame 0: 50 + 0.25 * 100 = 75. Values above
    // 1 are held at 1, so 7 shows frame 1 alone.
    for (auto [value, shade] : { std::pair{ 0.25f, 75 }, { 7.0f, 150 }, { 0.0f, 50 } })
    {
        glow.setValue(value);
        EXPECT_NEAR(frameShown(glow), shade, 1);
    }
}
