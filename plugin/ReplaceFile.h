#pragma once

#include <juce_core/juce_core.h>

#include <cstdio>
#include <functional>

/// Replaces or creates a file so that, whatever happens meanwhile, it is either as it was or complete: `write` fills a
/// temporary file beside it, which is flushed to disk and then renamed over it. A link is followed, and permissions
/// are kept. `mode` is "w" or "wb". A failure's message gives the reason, without the file's name.
juce::Result replaceFile(const juce::File& file, const char* mode,
                         const std::function<juce::Result(std::FILE*)>& write);

/// A failure with the message for `errno`.
juce::Result systemFailure();
