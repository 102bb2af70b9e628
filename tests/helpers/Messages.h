#pragma once

// The host's message loop, a little at a time.

#include <juce_events/juce_events.h>

namespace juce
{
/// What JUCE's own loops are made of. No public header declares it.
bool dispatchNextMessageOnSystemQueue(bool returnIfNoPendingMessages);
} // namespace juce

/// Lets timers and messages run for about that long, and at least all those that are waiting.
inline void runMessages(int milliseconds = 1)
{
    bool elapsed = false;
    juce::Timer::callAfterDelay(milliseconds, [&elapsed] { elapsed = true; });
    while (!elapsed)
        juce::dispatchNextMessageOnSystemQueue(false);
}

/// Lets them run until the condition holds. False if it never does.
inline bool eventually(const std::function<bool()>& condition)
{
    constexpr int Tries = 1000, PauseMs = 10;
    for (int i = 0; i < Tries && !condition(); ++i)
        runMessages(PauseMs);
    return condition();
}
