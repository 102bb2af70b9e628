/*
 * Operates the real editor with simulated mouse and key input, and checks what reaches the host
 * and what is painted. An EditorRig holds the processor and its editor, and a HostLog created
 * after it records parameter changes and gestures from then on. In the other direction, tests
 * change parameters or process audio and wait for the components to follow. Painting is checked by
 * comparing a component with frames of its image strip.
 */
#include "tests/helpers/EditorRig.h"

#include <thread>

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Editor, AKnobDragReachesTheHostInsideOneGesture)
{
    for (auto [name, index] :
         { std::pair{ "drive", Drive }, { "bass", Bass }, { "mid", Mid }, { "treb", Treble }, { "output", OutGain } })
    {
        const EditorRig rig;
        HostLog host(*rig.processor);
        {
            // The inner scope releases the mouse when it ends, which sends the closing "end"
            // before the log is read.
            Press press(rig.child<juce::Slider>(name), { 30, 30 });
            // 25 pixels upwards add 0.1 to the normalised value: 0.5 becomes 0.6, then 0.7 at y =
            // -20, outside the knob.
            press.dragTo({ 30, 5 });
            press.dragTo({ 30, -20 });
        }

        const std::string i = std::to_string(index);
        EXPECT_THAT(host.take(), ElementsAre("begin " + i, i + "=0.6", i + "=0.7", "end " + i));
        EXPECT_FLOAT_EQ(rig.param(index).getValue(), 0.7f);

        doubleClick(rig.child<juce::Slider>(name));
        EXPECT_EQ(rig.values(), DefaultValues);
    }
}

TEST(Editor, ClosedInMidDragWithAPopupShowingEndsTheGesture)
{
    EditorRig rig;
    HostLog host(*rig.processor);
    // The press outlives the editor, so the "end" in the log comes from closing it and not from
    // releasing the mouse.
    Press press(rig.child<juce::Slider>("bass"), { 30, 30 });
    press.dragTo({ 30, 5 });
    // Without a visible popup the test would miss the case that it is about.
    ASSERT_NE(findChild<juce::BubbleComponent>(*rig.editor), nullptr);

    rig.close();
    EXPECT_THAT(host.take(), ElementsAre("begin 3", "3=0.6", "end 3"));
}

TEST(Editor, SwitchesFlipTheirParametersWithoutGestures)
{
    const EditorRig rig;
    HostLog host(*rig.processor);
    for (const char* name : { "fat", "fat", "eqEnable" })
        click(rig.child<juce::Button>(name));

    // Fat starts off and the EQ starts on, so two clicks on one and a single click on the other
    // give 1, 0 and 0.
    EXPECT_THAT(host.take(), ElementsAre("7=1", "7=0", "6=0"));
}

TEST(Editor, FollowsTheHostWithoutAnEcho)
{
    EditorRig rig(EditorRig::Closed);
    rig.set({ { Mid, -6 } });
    rig.open();
    // The tone controls span -12 to 12 dB, so -6 is at (-6 + 12) / 24 = 0.25.
    EXPECT_EQ(rig.child<juce::Slider>("mid").getValue(), 0.25);

    HostLog host(*rig.processor);
    rig.set({ { Bass, 6 }, { Fat, 1 }, { Enable, 0 } });
    // The Bypass key shows the inverse of Enable, so it lights when Enable goes to 0.
    EXPECT_TRUE(eventually([&] { return rig.key(Key::Bypass).getToggleState(); }));

    EXPECT_EQ(rig.child<juce::Slider>("bass").getValue(), 0.75);
    EXPECT_TRUE(rig.child<juce::Button>("fat").getToggleState());
    EXPECT_THAT(host.take(), IsEmpty());
}

TEST(Editor, PaintsTheFramesOfItsValues)
{
    const EditorRig rig;
    const ImageStrip knob(getGuiImageFile("KNOB65F.png"), 1, 64), tube(getGuiImageFile("TubeStrip.png"), 1, 2);
    const ImageStrip toggle(getGuiImageFile("SWITCH_ON_OFF.png"), 1, 2);

    struct Case
    {
        float drive, fat;
        int knobFrame, tubeFrame, switchFrame;
    };
    // The switch strip has its "on" picture first: Fat 1 shows frame 0 and Fat 0 shows frame 1.
    for (auto [drive, fat, knobFrame, tubeFrame, switchFrame] : { Case{ 0, 0, 0, 0, 1 }, Case{ 10, 1, 63, 1, 0 } })
    {
        rig.turn({ { Drive, drive }, { Fat, fat } });
        EXPECT_TRUE(paintsFrame(rig.child<juce::Slider>("drive"), knob, knobFrame));
        // Shows that the comparison can tell frames apart; Drive is at an end of its range here
        // and never in the middle.
        EXPECT_FALSE(paintsFrame(rig.child<juce::Slider>("drive"), knob, 32));
        EXPECT_TRUE(paintsFrame(rig.child<juce::Slider>("bass"), knob, 32));
        EXPECT_TRUE(paintsFrame(rig.child<HvImageStripBlendComponent>(), tube, tubeFrame));
        EXPECT_TRUE(paintsFrame(rig.child<juce::Button>("fat"), toggle, switchFrame));
    }
}

TEST(Editor, MetersTheOutputButNeverWaitsForTheProcessor)
{
    // Bypass lets the 0.5 reach the meter unchanged.
    const EditorRig rig({ { Enable, 0 } });
    auto& meter = rig.child<GmrImageMeter>();
    const ImageStrip needle(getGuiImageFile("VU131F.png"), 1, 131);
    const juce::Rectangle belowLamp = meter.getLocalBounds().withTrimmedTop(30);
    rig.run({ 0.5f });

    juce::WaitableEvent locked, done;
    // The lock has to be held by another thread, because a JUCE critical section lets its own
    // thread enter again.
    std::thread recreation([&] {
        const juce::ScopedLock guard(rig.processor->getLock());
        locked.signal();
        done.wait();
    });
    locked.wait();
    // If the callback waited for the lock, the test would hang here, since done is signalled
    // afterwards.
    meter.timerCallback();
    done.signal();
    recreation.join();
    EXPECT_TRUE(paintsFrame(meter, needle, 0, belowLamp));

    // The skipped reading is not lost: with the lock free, the same peak moves the needle.
    meter.timerCallback();
    EXPECT_TRUE(paintsFrame(meter, needle, 59, belowLamp));
}

TEST(Editor, ItsDisplayAndItsMeterRunByThemselves)
{
    const EditorRig rig;
    rig.set({ { Drive, 4 } });
    // The test calls no callback itself, so the text can change only if the editor updates on its
    // own.
    EXPECT_TRUE(eventually([&] { return rig.child<HvStaticText>().getText() == "Subtle Tube Warmth"; }));

    // With a tone on the right channel alone.
    auto& meter = rig.child<GmrImageMeter>();
    const ImageStrip needle(getGuiImageFile("VU131F.png"), 1, 131);
    const auto isAtRest = [&] { return paintsFrame(meter, needle, 0, meter.getLocalBounds().withTrimmedTop(30)); };
    // The needle must be at rest before the tone, or its later movement would prove nothing.
    ASSERT_TRUE(isAtRest());

    Signal left(480), right = Sine(1000, 0.5, 480);
    float* const buffers[] = { left.data(), right.data() };
    rig.processor->getEngine()->Process(buffers, buffers, 480);
    EXPECT_TRUE(eventually([&] { return !isAtRest(); }));
}

TEST(Editor, AppliesThePreferencesWhenItOpens)
{
    // Written before the rig exists, because the editor applies the preferences as it opens.
    writePreferences({ { "InterfaceScale", "150" }, { "KnobDragMode", "1" }, { "ShowValuePopups", "0" } });
    const EditorRig rig;
    EXPECT_EQ(juce::Desktop::getInstance().getGlobalScaleFactor(), 1.5f);
    // The editor keeps its own size in unscaled units; the factor of 1.5 belongs to the desktop.
    EXPECT_EQ(rig.editor->getLocalBounds(), juce::Rectangle(700, 290));

    Press press(rig.child<juce::Slider>("drive"), { 30, 30 });
    // Drag mode 1 is horizontal: 25 pixels to the right, at the same height, add 0.1.
    press.dragTo({ 55, 30 });
    EXPECT_FLOAT_EQ(rig.param(Drive).getValue(), 0.6f);
    EXPECT_EQ(findChild<juce::BubbleComponent>(*rig.editor), nullptr);
}

TEST(Editor, WorksWithoutItsImages)
{
    // The skin is found beside the program, so this needs a copy of the program that has none, or only a part.
    namespace fs = std::filesystem;
    const fs::path program = TestHome() / "copy", skin = TestHome() / "Resources/Halvorn/Glowmere/gui";
    fs::copy_file("/proc/self/exe", program);
    EXPECT_TRUE(PassesAlone("Editor.DISABLED_WithMissingImages", program));

    // The second run has a real background and a knob image that exists but cannot be decoded.
    WriteFile(skin / "KNOB65F.png", "not an image");
    fs::copy_file(getGuiImageFile("BG.png").getFullPathName().toStdString(), skin / "BG.png");
    EXPECT_TRUE(PassesAlone("Editor.DISABLED_WithMissingImages", program));
}

// GoogleTest skips DISABLED_ tests in a normal run; the test above starts this one in the copied
// program.
TEST(Editor, DISABLED_WithMissingImages)
{
    EditorRig rig(EditorRig::Closed);
    LogCapture log(LogCritical);
    rig.editor = std::make_unique<GmrEditor>(*rig.processor); // JUCE's own way asserts that an editor has a size.
    EXPECT_THAT(log.Take(), testing::ContainsRegex("HvComponents image load failed: .*KNOB65F.png"));
    // The editor takes its size from the background image, so without one it is 0 wide.
    EXPECT_EQ(rig.editor->getWidth(), getGuiImageFile("BG.png").exists() ? 700 : 0);

    // Gives the editor a size in both cases, so that the snapshot below has something to paint.
    rig.editor->setSize(700, 290);
    rig.press(Key::Next);
    EXPECT_EQ(rig.label(), "Warm-a-mix");
    EXPECT_EQ(frameShown(rig.child<juce::Slider>("drive")), -1);
    EXPECT_TRUE(rig.editor->createComponentSnapshot(rig.editor->getLocalBounds()).isValid());
}
