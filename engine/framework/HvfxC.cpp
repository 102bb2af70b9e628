/*
 * Runs the current effect on blocks of audio and keeps timing statistics, which the destructor
 * logs. A null effect is the idle state, in which Process and Reset do nothing to the audio or the
 * effect. The context has to exist whenever the effect does, because the overrun check reads the
 * sample rate from it.
 */
#include "engine/framework/HvfxC.h"

#include "engine/support/HvLog.h"
#include "engine/support/Platform.h"

#include <chrono>

namespace
{
constexpr auto LogSource = "HvfxC";
constexpr int MsPerSecond = 1000;
} // namespace

void ProcessStats::Record(double value)
{
    // The first value sets both extremes; compared with the initial 0, min could not rise above
    // it.
    min = count == 0 ? value : std::min(min, value);
    max = count == 0 ? value : std::max(max, value);
    sum += value;
    ++count;
}

HvfxC::HvfxC(int numParams) : params(numParams)
{
    HV_LOG(Info, LogSource, "HvfxC constructor");
}

HvfxC::~HvfxC()
{
    HV_LOG(Info, LogSource, "~HvfxC()");
    HV_LOG(Info, LogSource, "buffer lengths: count %lld min %g max %g avg %g", lengths.count, lengths.min, lengths.max,
           lengths.Average());
    HV_LOG(Info, LogSource, "buffer times: count %lld min %g max %g avg %g ms numOver %lld", times.count,
           times.min * MsPerSecond, times.max * MsPerSecond, times.Average() * MsPerSecond, overruns);

    // The derived part is already destroyed here, so an override of DeleteEffect can no longer
    // run.
    if (effect)
        HvfxC::DeleteEffect();
}

std::unique_ptr<HvfxContext> HvfxC::NewContext() const
{
    return std::make_unique<HvfxContext>();
}

bool HvfxC::ContextChanged(const HvfxContext& other) const
{
    // Without an effect the context is null, which the base Equals reports as unequal, so this
    // returns true.
    return !other.Equals(context.get());
}

bool HvfxC::IsContextSupported(const HvfxContext& candidate) const
{
    return candidate.numIn <= MaxContextChannels && candidate.numOut <= MaxContextChannels &&
           candidate.sampRate <= MaxSampleRate;
}

void HvfxC::DeleteEffect()
{
    HV_LOG(Info, LogSource, "DeleteEffect()");
    effect.reset();
    for (FxUIParam& slot : params)
    {
        // FxUIParamSetValue still stores into an unlinked slot, but hands nothing on.
        slot.param = nullptr;
        FxUIParamFree(slot);
    }
    context.reset();
}

void HvfxC::Process(Input in, Output out, std::uint32_t n)
{
    using Clock = std::chrono::steady_clock;

    if (!effect)
        return;

    const ScopedFlushToZero flushToZero;
    // A steady clock does not jump when the system time is adjusted.
    const Clock::time_point start = Clock::now();
    effect->Process(in, out, static_cast<int>(n));
    RecordCall(n, std::chrono::duration<double>(Clock::now() - start).count());
}

void HvfxC::RecordCall(std::uint32_t n, double seconds)
{
    times.Record(seconds);
    lengths.Record(n);

    const auto samples = static_cast<float>(n);
    // A block is allowed as long as its audio lasts: 480 samples at 48000 Hz have 10 ms, so a call
    // of 12 ms counts as an overrun.
    if (seconds > samples / context->sampRate)
    {
        HV_LOG(Detailed, LogSource, "overrun detected: %d samps took %g ms, expected < %g ms", static_cast<int>(n),
               seconds * MsPerSecond, samples * MsPerSecond / context->sampRate);
        ++overruns;
    }
}

void HvfxC::Reset()
{
    HV_LOG(Info, LogSource, "Reset()");
    if (effect)
        effect->Reset();
}

int HvfxC::Command(int, CommandWord, CommandWord, CommandWord, CommandWord, CommandWord)
{
    return 0;
}

void HvfxC::SetNumSidechain(int n)
{
    // The context follows as well, so that ContextChanged later compares against the new count.
    if (context)
        context->numSc = n;
    if (effect)
    {
        effect->numSc = n;
        effect->ConfigChanged();
    }
}
