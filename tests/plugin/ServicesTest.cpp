// Preferences, the log file, product texts and file replacement.

#include "engine/support/Platform.h"
#include "plugin/FileLocations.h"
#include "plugin/ProductInfo.h"
#include "plugin/ReplaceFile.h"
#include "tests/helpers/PluginRig.h"

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

namespace
{
// Each call makes a processor, which reads the preferences file when it starts and saves it again
// when it ends.
std::vector<int> readPreferences()
{
    const PluginRig rig;
    const HvProcessor& p = *rig.processor;
    return { p.getInterfaceScale(), p.getKnobDragMode(), p.getMeterUpdateMsec(), p.getLogLevel(),
             p.getShowValuePopups() };
}

// Writes `text` before it reports `outcome`, so a failing outcome stands for a writer that breaks
// off halfway.
juce::Result replaceWith(const fs::path& path, const char* text, juce::Result outcome = juce::Result::ok())
{
    return replaceFile(path.string(), "w", [&](std::FILE* file) {
        std::fputs(text, file);
        return outcome;
    });
}
} // namespace

TEST(Preferences, HaveDefaultsAndClamps)
{
    EXPECT_EQ(readPreferences(), (std::vector{ 100, 2, 50, 0, 1 }));
    EXPECT_TRUE(fs::exists(userFile(" Prefs.xml")));
    EXPECT_FALSE(fs::exists(userFile(" log.txt")));

    // Text that is no number falls back to the default, while numbers move to the nearest limit: 7
    // to 3, 5 to 20, -1 to 0.
    writePreferences(
        { { "InterfaceScale", "big" }, { "KnobDragMode", "7" }, { "MeterUpdateMsec", "5" }, { "LogLevel", "-1" } });
    EXPECT_EQ(readPreferences(), (std::vector{ 100, 3, 20, 0, 1 }));

    WriteFile(userFile(" Prefs.xml"), "<not xml");
    EXPECT_EQ(readPreferences(), (std::vector{ 100, 2, 50, 0, 1 }));
}

TEST(Preferences, AreSavedWhenTheProcessorEnds)
{
    {
        const PluginRig rig;
        rig.processor->setInterfaceScale(150);
        rig.processor->setKnobDragMode(0);
        rig.processor->setMeterUpdateMsec(250);
        rig.processor->setLogLevel(2);
        rig.processor->setShowValuePopups(false);
    }
    // Read by a new processor, so the values must have passed through the file.
    EXPECT_EQ(readPreferences(), (std::vector{ 150, 0, 250, 2, 0 }));
}

TEST(HvLogger, IsSharedUntilTheLastInstanceEnds)
{
    writePreferences({ { "LogLevel", "3" }, { "LogDecor", "12" } });
    {
        auto first = std::make_unique<PluginRig>();
        const PluginRig second;
        EXPECT_EQ(&first->processor->getPresetChangeMgr(), &second.processor->getPresetChangeMgr());
        // The end of the first instance must not close the log for the second.
        first.reset();
        HV_LOG(Info, "Test", "still open");
    }
    HV_LOG(Info, "Test", "closed");

    const std::string log = ReadFile(userFile(" log.txt"));
    EXPECT_THAT(log, ContainsRegex("^\n[0-9-]{10} [0-9:.]{12} HvLog ={30} Log started at level 3\n"
                                   "HvProcessor product: Glowmere v1.07 unknown 64-bit x86-64, platform Linux, host "));
    // Found first and last at one place, so the log was started once for both instances.
    EXPECT_EQ(log.find("Log started"), log.rfind("Log started"));
    EXPECT_THAT(log, HasSubstr("Test still open\nHvProcessor ~HvProcessor\n"));
    EXPECT_THAT(log, testing::Not(HasSubstr("closed")));
}

TEST(HvLogger, KeepsTheLastMebibyteOfAnOldLog)
{
    std::string old;
    // Each line has 25 bytes, of which 1024 * 1024 is no multiple, so a cut by size alone would
    // fall inside a line.
    while (old.size() < 3'000'000)
        old += "a line of an earlier run\n";
    WriteFile(userFile(" log.txt"), old);
    writePreferences({ { "LogLevel", "1" } });
    readPreferences();

    const std::string log = ReadFile(userFile(" log.txt"));
    // The margin leaves room for a partial line and for what this run logs.
    EXPECT_NEAR(log.size(), 1024 * 1024, 200);
    EXPECT_THAT(log.substr(0, 50), StartsWith("\na line of an earlier run\n"));
}

TEST(ProductInfo, NamesTheWrapperInAnyLocale)
{
    const CommaLocale locale;
    // Only a processor made after this call takes the type, so it must come first.
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_VST3);
    EXPECT_EQ(getProductInfoString(GmrProcessor()), "Glowmere v1.07 VST3 64-bit x86-64");
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);
}

TEST(FileLocations, FindTheResourcesThatTheBuildLaidDown)
{
    EXPECT_TRUE(getGuiImageFile("BG.png").existsAsFile());
    EXPECT_GT(GmrProcessorConfig().getManualFile().getSize(), 0);
    EXPECT_EQ(getUserPresetFile("Glowmere"), toFile(userFile(" Presets.txt")));
}

TEST(ReplaceFile, LeavesTheOldFileAndNoLitterWhenItFails)
{
    WriteFile(TestHome() / "file", "old");
    // Three ways to fail: the writer gives up after writing, the folder is missing, and the path
    // is itself a folder.
    EXPECT_EQ(replaceWith(TestHome() / "file", "half", juce::Result::fail("why")).getErrorMessage(), "why");
    EXPECT_TRUE(replaceWith(TestHome() / "no/such/folder", "new").failed());
    EXPECT_TRUE(replaceWith(TestHome(), "new").failed());

    EXPECT_EQ(ReadFile(TestHome() / "file"), "old");
    // Only `file` may be left, with no temporary beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(TestHome()), {}), 1);
}

TEST(ReplaceFile, WritesThroughALinkAndKeepsPermissions)
{
    const fs::path real = TestHome() / "sync/real", link = TestHome() / "link";
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    WriteFile(real, "old");
    fs::permissions(real, ownerOnly);
    fs::create_symlink("sync/real", link);

    // Swapping a new file in at the link's own path would replace the link and leave `real` with
    // the old text.
    EXPECT_TRUE(replaceWith(link, "new").wasOk());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFile(real), "new");
    EXPECT_EQ(fs::status(real).permissions(), ownerOnly);
}

TEST(ReplaceFile, KeepsOwnerAndGroupAndShowsNoMoreMeanwhile)
{
    const fs::path file = TestHome() / "file";
    WriteFile(file, "old");
    chmod(file.c_str(), 0640);
    std::ignore = chown(file.c_str(), 1234, 5678); // Only root may.

    // Asks the open descriptor, so it works for the temporary file, whose name the test does not
    // know.
    const auto accessTo = [](int descriptor) {
        struct stat status = {};
        fstat(descriptor, &status);
        return std::tuple(status.st_uid, status.st_gid, status.st_mode);
    };
    // The opened file lives until the whole expression is done, so its descriptor is still open
    // inside accessTo.
    const auto accessNow = [&] { return accessTo(fileno(PlatformOpenFile(file.c_str(), "r").get())); };
    // Read back rather than assumed, because chown fails without root and the file then keeps its
    // owner.
    const auto before = accessNow();

    const juce::Result result = replaceFile(file.string(), "w", [&](std::FILE* temporary) {
        // Checked while writing: the new content must not be open to more users than the old file
        // was, even before it is in place.
        EXPECT_EQ(accessTo(fileno(temporary)), before);
        return juce::Result::ok();
    });
    EXPECT_TRUE(result.wasOk());
    EXPECT_EQ(accessNow(), before);
}
