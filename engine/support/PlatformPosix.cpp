/*
 * Implements the platform functions with POSIX calls. A file that replaces another is created with
 * no access but its owner's right to write, and gets the model's access before the caller receives
 * it.
 */
#include "engine/support/Platform.h"

#include <atomic>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
void CopyAccess(int descriptor, const struct stat& model)
{
    constexpr uid_t SameOwner = -1;
    const bool keptGroup =
        fchown(descriptor, model.st_uid, model.st_gid) == 0 || fchown(descriptor, SameOwner, model.st_gid) == 0;

    // Another group gets no more than everybody had.
    const mode_t beyondOthers = S_IRWXG & ~((model.st_mode & S_IRWXO) << 3);
    // Set last, because fchown may clear mode bits. For a model of 0664 whose group could not be
    // kept, beyondOthers is 0030 and the file gets 0644.
    fchmod(descriptor, keptGroup ? model.st_mode : model.st_mode & ~beyondOthers);
}
} // namespace

std::uint32_t PlatformThreadId()
{
#ifdef __linux__
    return static_cast<std::uint32_t>(gettid());
#else
    // Ids count up from 1 in the order in which threads first ask.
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

FilePtr PlatformCreateFileLike(const char* utf8Path, const char* mode, const char* utf8Model)
{
    struct stat model = {};
    if (stat(utf8Model, &model) != 0)
        return PlatformOpenFile(utf8Path, mode);

    // O_EXCL makes this fail if the path already exists. The descriptor is write-only, so mode
    // must be a writing one.
    const int descriptor = open(utf8Path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IWUSR);
    if (descriptor < 0)
        return nullptr;

    CopyAccess(descriptor, model);
    FilePtr file(fdopen(descriptor, mode));
    // fdopen takes over the descriptor only when it succeeds.
    if (!file)
        close(descriptor);
    return file;
}

bool PlatformFlushToDisk(std::FILE* file)
{
    return std::fflush(file) == 0 && fsync(fileno(file)) == 0;
}
