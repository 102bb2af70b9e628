#pragma once

// All that the engine asks of the operating system and the processor.

#include <cstdint>
#include <cstdio>
#include <memory>

#include <xmmintrin.h>

struct LocalTime
{
    int year, month, day;
    int hour, minute, second, millisecond;
};

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::uint32_t PlatformThreadId();
LocalTime PlatformLocalTime();
void PlatformDebugOutput(const char* text);

/// `fopen` for a UTF-8 path. Null, with `errno` set, on failure.
FilePtr PlatformOpenFile(const char* utf8Path, const char* mode);

/// The same for a new file that is to take the place of `utf8Model`. From the start it has the model's permissions, and
/// its owner and group where we may set them.
FilePtr PlatformCreateFileLike(const char* utf8Path, const char* mode, const char* utf8Model);

/// Flushes the stream, then the system's buffers behind it. False, with `errno` set, on failure.
bool PlatformFlushToDisk(std::FILE* file);

/// While it lives, the calling thread treats denormal numbers as zero, so that a decaying tail costs no extra time.
class ScopedFlushToZero
{
public:
    ScopedFlushToZero() { _mm_setcsr(saved | FlushToZero | DenormalsAreZero); }
    ~ScopedFlushToZero() { _mm_setcsr(saved); }

    ScopedFlushToZero(const ScopedFlushToZero&) = delete;
    ScopedFlushToZero& operator=(const ScopedFlushToZero&) = delete;

private:
    static constexpr unsigned FlushToZero = 0x8000;
    static constexpr unsigned DenormalsAreZero = 0x0040;

    const unsigned saved = _mm_getcsr();
};
