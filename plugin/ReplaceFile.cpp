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

fs::path toPath(const juce::File& file)
{
    return reinterpret_cast<const char8_t*>(file.getFullPathName().toRawUTF8());
}

juce::File followLinks(juce::File file)
{
    constexpr int MostLinks = 40;
    for (int i = 0; i < MostLinks && file.isSymbolicLink(); ++i)
        file = file.getLinkedTarget();
    return file;
}

juce::Result fill(const juce::File& temporary, const char* mode, const std::function<juce::Result(std::FILE*)>& write)
{
    const FilePtr stream = PlatformOpenFile(temporary.getFullPathName().toRawUTF8(), mode);
    if (!stream)
        return systemFailure();
    if (const juce::Result result = write(stream.get()); result.failed())
        return result;
    return !std::ferror(stream.get()) && PlatformFlushToDisk(stream.get()) ? juce::Result::ok() : systemFailure();
}
} // namespace

juce::Result replaceFile(const juce::File& file, const char* mode, const std::function<juce::Result(std::FILE*)>& write)
{
    const juce::File target = followLinks(file);
    std::error_code error;
    const fs::file_status before = fs::status(toPath(target), error);

    // A rename would not stop at either of these.
    if (fs::exists(before) && !fs::is_regular_file(before))
        return juce::Result::fail("Not a regular file");
    if (fs::exists(before) && !target.hasWriteAccess())
        return toResult(std::make_error_code(std::errc::permission_denied));

    const juce::File temporary = target.getSiblingFile("." + juce::Uuid().toString() + ".tmp");
    juce::Result result = fill(temporary, mode, write);
    if (result.wasOk())
    {
        if (fs::exists(before))
            fs::permissions(toPath(temporary), before.permissions(), error);
        fs::rename(toPath(temporary), toPath(target), error);
        result = toResult(error);
    }

    if (result.failed())
        temporary.deleteFile();
    return result;
}

juce::Result systemFailure()
{
    return juce::Result::fail(std::generic_category().message(errno));
}
