#pragma once

#include <juce_core/juce_core.h>

#include <cstdio>
#include <functional>

/// Replaces or creates a file so that, whatever happens meanwhile, it is either as it was or complete: `write` fills a
/// temporary file beside it, which is flushed to disk and then renamed over it. A link is followed, and owner, group
/// and permissions are kept. `mode` is "w" or "wb". A failure's message gives the reason, without the file's name.
///
/// The path is text because a `juce::File` drops each "name/..", which leads elsewhere when the name is a link.
juce::Result replaceFile(const juce::String& path, const char* mode,
                         const std::function<juce::Result(std::FILE*)>& write);

/// A failure with the message for `errno`.
juce::Result systemFailure();
