/*
 * Replaces a file by filling a temporary one and renaming it over the target. Links are resolved
 * first, then the target is checked, and the rename happens only after the contents were written
 * and flushed. Each failure travels back as a juce::Result, and the temporary file is removed on
 * the way out.
 */
#include "plugin/ReplaceFile.h"

#include "engine/support/Platform.h"

#include <cerrno>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
juce::Result toResult(std::error_code error)
{
    return error ? juce::Result::fail(error.message()) : juce::Result::ok();
}

fs::path toPath(const juce::String& text)
{
    // The char8_t type makes the path read the bytes as UTF-8, not in the system's narrow
    // encoding.
    return reinterpret_cast<const char8_t*>(text.toRawUTF8());
}

std::string toUtf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return { text.begin(), text.end() };
}

/// Only those at the end of the path, which a rename would replace. The others are left to the system.
fs::path followLinks(fs::path path)
{
    // The limit ends a circle of links. A relative link is resolved against its own directory:
    // /a/link to b/c gives /a/b/c.
    constexpr int MostLinks = 40;
    std::error_code error;
    for (int i = 0; i < MostLinks && fs::is_symlink(path, error); ++i)
        path = path.parent_path() / fs::read_symlink(path, error);
    return path;
}

/// A rename would not stop at any of these.
juce::Result checkReplaceable(const fs::path& target)
{
    std::error_code error;
    const fs::file_status status = fs::status(target, error);

    if (!fs::status_known(status))
        return toResult(error);
    if (!target.has_filename() || (fs::exists(status) && !fs::is_regular_file(status)))
        return juce::Result::fail("Not a regular file");
    // A rename needs rights to the directory, not to the file, so it would replace a read-only
    // file. Opening for append tests the right to write and keeps the contents.
    if (fs::exists(status) && !PlatformOpenFile(toUtf8(target).c_str(), "a"))
        return systemFailure();
    return juce::Result::ok();
}

juce::Result fill(FilePtr stream, const std::function<juce::Result(std::FILE*)>& write)
{
    if (!stream)
        return systemFailure();
    if (const juce::Result result = write(stream.get()); result.failed())
        return result;
    // Catches write errors that the callback did not report.
    return !std::ferror(stream.get()) && PlatformFlushToDisk(stream.get()) ? juce::Result::ok() : systemFailure();
}
} // namespace

juce::Result replaceFile(const juce::String& path, const char* mode,
                         const std::function<juce::Result(std::FILE*)>& write)
{
    const fs::path target = followLinks(toPath(path));
    if (const juce::Result result = checkReplaceable(target); result.failed())
        return result;

    // The same directory means the same file system, which the rename needs.
    const fs::path temporary = target.parent_path() / toPath("." + juce::Uuid().toString() + ".tmp");
    juce::Result result = fill(PlatformCreateFileLike(toUtf8(temporary).c_str(), mode, toUtf8(target).c_str()), write);

    std::error_code error;
    if (result.wasOk())
    {
        fs::rename(temporary, target, error);
        result = toResult(error);
    }
    // The message is already in the result, so reusing the error variable loses nothing.
    if (result.failed())
        fs::remove(temporary, error);
    return result;
}

juce::Result systemFailure()
{
    return juce::Result::fail(std::generic_category().message(errno));
}
