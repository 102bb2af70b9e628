/*
 * Reads preset files into records, replaces them on disk, and detects what other processes have
 * changed in the user's file. UserPresetFile remembers the presets and the trouble text of its
 * last read or successful write. Comparing the file with that memory shows whether it has changed,
 * and salvage() subtracts the memory from the file to find presets that a save would otherwise
 * drop. The caller has to add those to the list it passes to write().
 */
#include "gui/presets/PresetStorage.h"

#include "engine/presets/PresetFile.h"
#include "engine/support/Platform.h"
#include "engine/support/Text.h"
#include "plugin/ReplaceFile.h"

#include <cerrno>

namespace
{
/// The file keeps six digits.
bool storeAlike(float a, float b)
{
    // 0.12345678 comes back from the file as 0.123457. Compared as floats, a preset just saved
    // would look like one from another process. Equal values skip the formatting and leave both
    // texts empty.
    ShortText textA{}, textB{};
    if (a != b)
    {
        FormatNumber(textA, "%g", a);
        FormatNumber(textB, "%g", b);
    }
    return textA == textB;
}

bool isSamePreset(const PresetPtr& a, const PresetPtr& b)
{
    return a->name == b->name && a->plug == b->plug && std::ranges::equal(a->values, b->values, storeAlike);
}

/// The reader's message may quote any bytes from the file.
juce::String toPrintable(std::string message)
{
    std::ranges::replace_if(
        message, [](unsigned char byte) { return byte < ' ' || byte > '~'; }, '?');
    return message;
}

juce::Result copyFile(const juce::File& from, const juce::File& to)
{
    juce::MemoryBlock bytes;
    if (!from.loadFileAsData(bytes))
        return systemFailure();

    // Binary mode keeps the copy byte for byte, line ends included.
    return replaceFile(to.getFullPathName(), "wb", [&](std::FILE* stream) {
        std::fwrite(bytes.getData(), 1, bytes.getSize(), stream);
        return juce::Result::ok();
    });
}
} // namespace

PresetFileContents::PresetFileContents(const juce::File& file)
{
    const FilePtr stream = PlatformOpenFile(file.getFullPathName().toRawUTF8(), "r");
    PresetMessage message{};
    const bool parsed = stream && PresetFileRead(stream.get(), presets, message);

    // The stream error is tested before the parse result, because a read that breaks off can also
    // make the parse fail, and that does not mean the file is damaged.
    if (!stream || std::ferror(stream.get()))
    {
        state = !stream && errno == ENOENT ? State::Missing : State::Unreadable;
        result = systemFailure();
    }
    else if (!parsed)
    {
        state = State::Damaged;
        result = juce::Result::fail(toPrintable(message.data()));
    }
}

juce::String PresetFileContents::describeTrouble() const
{
    // A missing file is no trouble, although its result is a failure: there are no presets to
    // lose.
    if (state == State::Damaged)
        return "Your preset file is damaged: " + result.getErrorMessage();
    if (state == State::Unreadable)
        return "Your preset file cannot be read: " + result.getErrorMessage();
    return {};
}

juce::Result writePresetFile(const juce::File& file, const PresetList& presets)
{
    return replaceFile(file.getFullPathName(), "w", [&](std::FILE* stream) {
        const auto write = [stream](const PresetPtr& preset) { return PresetWrite(stream, *preset); };
        // Stops at the first preset that fails to write. An empty list succeeds and leaves a file
        // without presets.
        return std::ranges::all_of(presets, write) ? juce::Result::ok() : systemFailure();
    });
}

PresetList copyPresets(const PresetList& presets)
{
    PresetList copies;
    for (const PresetPtr& preset : presets)
        PresetCopy(*preset, copies.emplace_back());
    return copies;
}

PresetList presetsAddedSince(const PresetList& before, const PresetList& now)
{
    // Each match uses up one old record, so {P} against {P, P} yields one P. An edited preset
    // counts as added; a removed one is not reported.
    PresetList unmatched = copyPresets(before), added;
    for (const PresetPtr& preset : now)
    {
        const auto twin =
            std::ranges::find_if(unmatched, [&](const PresetPtr& old) { return isSamePreset(old, preset); });
        if (twin != unmatched.end())
            unmatched.erase(twin);
        else
            PresetCopy(*preset, added.emplace_back());
    }
    return added;
}

PresetFileContents UserPresetFile::read()
{
    PresetFileContents contents(file);
    // Copies, because the caller receives the records themselves and may move them on.
    lastSeen = copyPresets(contents.presets);
    trouble = contents.describeTrouble();
    return contents;
}

bool UserPresetFile::hasChangedOnDisk() const
{
    const PresetFileContents contents(file);
    // Order counts, so a reordered file has changed. A missing file and an empty one compare as
    // equal.
    return contents.describeTrouble() != trouble || !std::ranges::equal(contents.presets, lastSeen, isSamePreset);
}

std::unique_ptr<juce::InterProcessLock> UserPresetFile::lock() const
{
    constexpr int PatienceMs = 2000;

    // A file of its own, because a lock on the preset file would not outlast the rename.
    const juce::File lockFile = file.getSiblingFile("." + file.getFileNameWithoutExtension() + ".lock");
    auto held = std::make_unique<juce::InterProcessLock>(lockFile.getFullPathName());
    // The returned object is the lock, and destroying it lets the other processes in.
    return held->enter(PatienceMs) ? std::move(held) : nullptr;
}

UserPresetFile::Salvage UserPresetFile::salvage() const
{
    Salvage salvage;
    const PresetFileContents contents(file);

    // Missing keeps the result at ok, or the first save could never create the file. A damaged
    // file must be copied successfully, since replacing it loses whatever follows the error.
    if (contents.state == PresetFileContents::State::Unreadable)
        salvage.result = contents.result;
    else if (contents.state == PresetFileContents::State::Damaged)
    {
        salvage.copyOfDamagedFile = file.getParentDirectory().getNonexistentChildFile(
            file.getFileNameWithoutExtension() + " damaged", file.getFileExtension());
        salvage.result = copyFile(file, salvage.copyOfDamagedFile);
    }

    salvage.unseenPresets = presetsAddedSince(lastSeen, contents.presets);
    return salvage;
}

juce::Result UserPresetFile::write(PresetList presets)
{
    juce::Result result = file.getParentDirectory().createDirectory();
    if (result.wasOk())
        result = writePresetFile(file, presets);
    if (result.wasOk())
    {
        // Updated after success alone, so that a failed write leaves the memory describing what
        // was last seen on disk.
        lastSeen = std::move(presets);
        trouble.clear();
    }
    return result;
}
