#include "gui/presets/PresetStorage.h"

#include "engine/presets/PresetFile.h"
#include "engine/support/Platform.h"
#include "engine/support/Text.h"
#include "gui/presets/PresetNames.h"
#include "plugin/ReplaceFile.h"

#include <cerrno>

namespace
{
/// The file keeps six digits.
bool storeAlike(float a, float b)
{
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

juce::Result copyFile(const juce::File& from, const juce::File& to)
{
    juce::MemoryBlock bytes;
    if (!from.loadFileAsData(bytes))
        return systemFailure();

    return replaceFile(to, "wb", [&](std::FILE* stream) {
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

    if (!stream || std::ferror(stream.get()))
    {
        state = !stream && errno == ENOENT ? State::Missing : State::Unreadable;
        result = systemFailure();
    }
    else if (!parsed)
    {
        state = State::Damaged;
        result = juce::Result::fail(fromFileText(message.data())); // It may quote any bytes from the file.
    }
}

juce::Result writePresetFile(const juce::File& file, const PresetList& presets)
{
    return replaceFile(file, "w", [&](std::FILE* stream) {
        const auto write = [stream](const PresetPtr& preset) { return PresetWrite(stream, *preset); };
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

PresetFileContents UserPresetFile::read()
{
    PresetFileContents contents(file);
    lastSeen = copyPresets(contents.presets);
    return contents;
}

bool UserPresetFile::hasChangedOnDisk() const
{
    return !std::ranges::equal(PresetFileContents(file).presets, lastSeen, isSamePreset);
}

UserPresetFile::Salvage UserPresetFile::salvage()
{
    Salvage salvage;
    PresetFileContents contents(file);

    if (contents.state == PresetFileContents::State::Unreadable)
        salvage.result = contents.result;
    else if (contents.state == PresetFileContents::State::Damaged)
    {
        salvage.copyOfDamagedFile = file.getParentDirectory().getNonexistentChildFile(
            file.getFileNameWithoutExtension() + " damaged", file.getFileExtension());
        salvage.result = copyFile(file, salvage.copyOfDamagedFile);
    }
    if (salvage.result.failed())
        return salvage;

    for (const PresetPtr& preset : contents.presets)
        if (std::ranges::none_of(lastSeen, [&](const PresetPtr& seen) { return isSamePreset(seen, preset); }))
            PresetCopy(*preset, salvage.unseenPresets.emplace_back());

    lastSeen = std::move(contents.presets);
    return salvage;
}

juce::Result UserPresetFile::write(PresetList presets)
{
    juce::Result result = file.getParentDirectory().createDirectory();
    if (result.wasOk())
        result = writePresetFile(file, presets);
    if (result.wasOk())
        lastSeen = std::move(presets);
    return result;
}
