/*
 * Damages known-good bytes at random and checks that the preset and state readers cope with the
 * result. One helper makes the damage for three tests: a preset round trip without an editor, the
 * preset menu of a live editor, and a processor's saved state. Each test seeds its own generator
 * with a constant, so a failing input comes up again on the next run.
 */
#include "tests/helpers/EditorRig.h"
#include "tests/helpers/PresetRoundTrip.h"

#include <random>

namespace
{
/// Overwrites, inserts, removes and repeats at a few random places.
std::string mutate(std::string bytes, std::mt19937& random)
{
    // The entries that contain a zero byte need an explicit length, since a string_view built from
    // a plain literal ends at the first zero.
    constexpr std::string_view Fragments[] = { "\"",
                                               ",",
                                               "=",
                                               "\n",
                                               "\r",
                                               " ",
                                               ";",
                                               "-",
                                               "e99",
                                               ".",
                                               "\xc3",
                                               "preset ",
                                               "2147483648",
                                               { "\0", 1 },
                                               "\xff\xff\xff\x7f",
                                               { "\0\0\x80\xff", 4 } };

    // Makes one to four edits, and stops early once nothing is left, because the modulo below
    // would otherwise divide by zero.
    for (int edits = 1 + random() % 4; edits > 0 && !bytes.empty(); --edits)
    {
        const std::size_t at = random() % bytes.size();
        const std::string_view fragment = Fragments[random() % std::size(Fragments)];
        switch (random() % 5)
        {
        case 0:
            bytes[at] = static_cast<char>(random());
            break;
        case 1:
            // Near the end fewer bytes are replaced than put in, so this can lengthen the string:
            // three bytes over the last one add two.
            bytes.replace(at, fragment.size(), fragment);
            break;
        case 2:
            bytes.insert(at, fragment);
            break;
        case 3:
            bytes.erase(at, random() % 20);
            break;
        default:
            bytes.insert(at, random() % 300, bytes[at]);
        }
    }
    return bytes;
}

const std::string Presets = presetWithDrive("Café", "6.6") + "; a comment\n" + presetWithDrive("Two", "1e-3");
} // namespace

TEST(Mutation, PresetFilesReadBackAsTheyWereWritten)
{
    std::mt19937 random(1);
    for (int i = 0; i < 20000; ++i)
    {
        const std::string bytes = mutate(Presets, random);
        ASSERT_TRUE(SurvivesRoundTrip(bytes)) << testing::PrintToString(bytes);
    }
}

TEST(Mutation, PresetFilesDoTheEditorNoHarm)
{
    const EditorRig rig;
    std::mt19937 random(2);
    for (int i = 0; i < 300; ++i)
    {
        WriteFile(presetFile(), mutate(Presets, random));
        // The synchronous message reaches its listeners before it returns, so they have run by the
        // time a preset is chosen.
        rig.processor->getPresetChangeMgr().sendSynchronousChangeMessage();
        rig.toolBar().presetMenuCallback(FirstUserPresetId + i % 2);
        rig.userMenu();

        ASSERT_FALSE(rig.canSave()) << "A preset that was just loaded matches itself: " << rig.label();
        ASSERT_TRUE(AllFinite(rig.run(Noise(1, 64))));
    }
}

TEST(Mutation, StateBlocksRestoreToAStateThatCanBeSavedAgain)
{
    const PluginRig rig, twin;
    const juce::MemoryBlock sound = rig.saveState();
    std::mt19937 random(3);

    for (int i = 0; i < 5000; ++i)
    {
        const std::string bytes = mutate({ sound.begin(), sound.end() }, random);
        rig.processor->setStateInformation(bytes.data(), static_cast<int>(bytes.size()));
        ASSERT_TRUE(AllFinite(rig.run(Noise(1, 16))));

        // The rig is never reset, so each block lands on whatever the earlier ones left behind.
        twin.processor->setStateInformation(rig.saveState().getData(), 32);
        ASSERT_THAT(twin.values(), areValues(rig.values()));
    }
}
