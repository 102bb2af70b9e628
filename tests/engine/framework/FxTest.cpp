/*
 * Checks the order in which the effect framework calls an effect. A recording subclass appends a
 * word to a string for each callback, and Run processes some samples and hands back the words
 * gathered since the last call. The tests compare that string, which covers block boundaries,
 * pending parameter values and transitions between settings.
 */
#include "engine/framework/InterpFx.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{
/// Writes down what the framework asks of it. Its switch starts a transition; its dial does not.
class Recorder : public InterpFx
{
public:
    Recorder() : InterpFx("Recorder", 48000, 1, 1)
    {
        useControlBlocks = true;
        // Equal lengths make control blocks and fades end together, so the expected strings stay
        // simple.
        blockLength = segmentLength = 256;
        FxParamInit(toggle, this, "toggle", 0, 1, 0, OnToggle, false);
        FxParamInit(dial, this, "dial", 0, 10, 5, OnDial, false);
    }

    // Processes in place and empties the record, so each string covers one call plus whatever was
    // recorded before it. At most 512 samples fit.
    std::string Run(int n)
    {
        float* const buffers[] = { samples };
        Process(buffers, buffers, n);
        return std::exchange(events, {});
    }

    void UpdateControls() override { events += "controls "; }
    void BeginSegment() override { events += "begin "; }
    void EndSegment() override { events += "end "; }
    void PostProcess(Input, Output, int) override { events += "post "; }
    void ProcessInterpolating(Input in, Output, int n) override { Note("fade", in, n); }
    void ProcessSteady(Input in, Output, int n) override { Note("steady", in, n); }

    using InterpFx::freeRunning, InterpFx::postProcess, InterpFx::useControlBlocks;

    FxParam toggle, dial;
    std::string events;

private:
    static Recorder& Self(Fx& effect) { return static_cast<Recorder&>(effect); }
    static void OnDial(FxParam& param, Fx* fx) { Self(*fx).events += "dial=" + std::to_string(int(param.value)) + " "; }

    // Hands over two steps: the first opens the segment that fades, the second stands for the real
    // switch and is recorded when it runs.
    static void OnToggle(FxParam&, Fx* effect)
    {
        Self(*effect).StartTransition(
            { [](InterpFx& fx) { Self(fx).StartSegment(); }, [](InterpFx& fx) { Self(fx).events += "switched "; } });
    }

    void Note(const char* path, Input in, int n)
    {
        // Leaves out empty pieces and notes the offset of the rest, so a piece that starts at the
        // wrong sample shows up.
        if (n > 0)
            events += path + std::to_string(n) + "@" + std::to_string(in[0] - samples) + " ";
    }

    float samples[512]{};
};
} // namespace

TEST(Fx, AlignsControlBlocksToTheStream)
{
    Recorder fx;
    EXPECT_EQ(fx.Run(300), "controls steady256@0 controls steady44@256 ");
    EXPECT_EQ(fx.Run(0), "");
    // The previous calls used 44 samples of the second block, so 256 - 44 = 212 remain before the
    // controls update again.
    EXPECT_EQ(fx.Run(300), "steady212@0 controls steady88@212 ");
}

TEST(Fx, CanRunFreeOrWithoutControlBlocks)
{
    Recorder fx;
    fx.freeRunning = fx.postProcess = true;
    fx.Run(100);
    // Running free, blocks start anew with each call: the 100 samples before do not shorten the
    // first piece to 156.
    EXPECT_EQ(fx.Run(300), "steady256@0 post steady44@256 post ");

    fx.useControlBlocks = false;
    EXPECT_EQ(fx.Run(300), "steady300@0 post ");
}

TEST(Fx, TakesOnlyTheLastValueClampedAndOnlyIfItDiffers)
{
    Recorder fx;
    FxParamHandOver(fx.dial, 2);
    FxParamHandOver(fx.dial, 99);
    // The value 2 is overwritten before it is taken, and 99 is clamped to 10. Even a call without
    // samples collects pending values.
    EXPECT_EQ(fx.Run(0), "dial=10 ");

    FxParamHandOver(fx.dial, 10);
    EXPECT_EQ(fx.Run(0), "");
}

TEST(InterpFx, PlaysATransitionAcrossCallsWhileOtherValuesWait)
{
    Recorder fx;
    // Gets the effect running and ends exactly on a block boundary, so the next switch has to
    // fade.
    fx.Run(256);
    FxParamHandOver(fx.toggle, 1);
    FxParamHandOver(fx.dial, 7);

    EXPECT_EQ(fx.Run(100), "controls begin fade100@0 ");
    // The fade needs 256 - 100 = 156 more samples. Only then does the switch happen, and the dial
    // waits until the call after that.
    EXPECT_EQ(fx.Run(200), "fade156@0 end controls switched steady44@156 ");
    EXPECT_EQ(fx.Run(10), "dial=7 steady10@0 ");
}

TEST(InterpFx, SwitchesAtOnceWhileInactiveAndOnReset)
{
    Recorder fx;
    FxParamHandOver(fx.toggle, 1);
    EXPECT_EQ(fx.Run(0), "switched ");

    FxParamHandOver(fx.toggle, 0);
    // The earlier call has made the effect active, even without samples, so this change no longer
    // switches at once. Reset then completes it without playing a fade.
    EXPECT_EQ(fx.Run(0), "");
    fx.Reset();
    EXPECT_EQ(fx.Run(10), "end switched controls steady10@0 ");
}
