#include "engine/support/Platform.h"

#include <atomic>
#include <ctime>

#include <unistd.h>

std::uint32_t PlatformThreadId()
{
#ifdef __linux__
    return static_cast<std::uint32_t>(gettid());
#else
    static std::atomic<std::uint32_t> threadsSeen;
    thread_local const std::uint32_t id = ++threadsSeen;
    return id;
#endif
}

LocalTime PlatformLocalTime()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);

    return { .year = local.tm_year + 1900,
             .month = local.tm_mon + 1,
             .day = local.tm_mday,
             .hour = local.tm_hour,
             .minute = local.tm_min,
             .second = local.tm_sec,
             .millisecond = static_cast<int>(now.tv_nsec / 1'000'000) };
}

void PlatformDebugOutput(const char* text)
{
    std::fputs(text, stderr);
}

FilePtr PlatformOpenFile(const char* utf8Path, const char* mode)
{
    return FilePtr(std::fopen(utf8Path, mode));
}

bool PlatformFlushToDisk(std::FILE* file)
{
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}
