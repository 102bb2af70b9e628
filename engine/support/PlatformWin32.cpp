/*
 * Implements the platform functions with the Windows API and its C runtime, widening UTF-8 paths
 * and modes to UTF-16 for _wfopen.
 */
#include "engine/support/Platform.h"

#include "engine/support/AllocHooks.h"

#include <io.h>
#include <windows.h>

namespace
{
HookArray<wchar_t> Widen(const char* utf8)
{
    // The length -1 makes size include the terminator: 3 for "ab". On failure size is 0, and the
    // extra zeroed element makes the result an empty text.
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    HookArray<wchar_t> wide(size + 1);
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), size);
    return wide;
}
} // namespace

std::uint32_t PlatformThreadId()
{
    return GetCurrentThreadId();
}

LocalTime PlatformLocalTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return { now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond, now.wMilliseconds };
}

void PlatformDebugOutput(const char* text)
{
    OutputDebugStringA(text);
}

FilePtr PlatformOpenFile(const char* utf8Path, const char* mode)
{
    // Both temporary arrays live until _wfopen has returned.
    return FilePtr(_wfopen(Widen(utf8Path).data(), Widen(mode).data()));
}

FilePtr PlatformCreateFileLike(const char* utf8Path, const char* mode, const char*)
{
    return PlatformOpenFile(utf8Path, mode); // A file inherits its access from its folder.
}

bool PlatformFlushToDisk(std::FILE* file)
{
    // _commit is FlushFileBuffers on the stream's handle, with errno set.
    return std::fflush(file) == 0 && _commit(_fileno(file)) == 0;
}
