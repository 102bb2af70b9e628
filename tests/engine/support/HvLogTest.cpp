/*
 * Checks the text that the log emits: its decorations, level gate, thread marks, length limit and
 * flushing to a file. LogCapture sets level and decoration and collects the output, and Take
 * returns what has gathered and empties it.
 */
#include "engine/support/Platform.h"
#include "tests/helpers/Environment.h"

#include <gmock/gmock.h>

#include <thread>

using testing::MatchesRegex;

TEST(HvLog, DecoratesLines)
{
    struct Case
    {
        int decor;
        const char* message;
        const char* line;
    };
    for (auto [decor, message, line] : {
             Case{ 0, "abc", "abc" },
             Case{ LogDecorEndNewline, "abc", "abc\n" },
             Case{ LogDecorStripCR, "a\r\nb", "a\nb" },
             Case{ 14, "abc", "[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} Src abc\n" },
             Case{ 0x7d, "abc", "\n [0-9]{2}-[0-9]{2}-[0-9]{4} [0-9a-f]{8} Src abc\n" },
         })
    {
        LogCapture log(LogInfo, decor);
        HV_LOG(Info, "Src", "%s", message);
        // The pattern has to match the whole text, so a stray character before or after it fails
        // too.
        EXPECT_THAT(log.Take(), MatchesRegex(line)) << decor;
    }
}

TEST(HvLog, GatesByLevelAndAddsNoSecondNewline)
{
    LogCapture log(LogError);
    HV_LOG(Error, "Src", "kept\n");
    HV_LOG(Info, "Src", "dropped");
    // The message brings its own newline, so none is added.
    EXPECT_EQ(log.Take(), "Src kept\n");
}

TEST(HvLog, MarksAChangeOfThread)
{
    LogCapture log(LogInfo, LogDecorThreadMark);
    HvLogInfo("", "first");
    // Drops the first line, whose mark depends on which thread logged before this test. After it,
    // a space means the same thread and an exclamation mark another.
    log.Take();

    HvLogInfo("", "a");
    std::thread([] { HvLogInfo("", "b"); }).join();
    EXPECT_EQ(log.Take(), " a!b");
}

TEST(HvLog, NeverExceedsItsLine)
{
    LogCapture log(LogInfo);
    // A line holds 1023 characters, and the source with its space takes two. One more character
    // replaces the message with a notice, while an overlong source is simply cut.
    const std::string fillsTheLine(1023 - 2, 'x');

    HvLogInfo("S", "%s", fillsTheLine.c_str());
    EXPECT_EQ(log.Take(), "S " + fillsTheLine);

    HvLogInfo("S", "%sx", fillsTheLine.c_str());
    EXPECT_EQ(log.Take(), "S *log message too large*\n");

    HvLogInfo(std::string(2000, 's').c_str(), "message");
    EXPECT_EQ(log.Take(), std::string(1023, 's'));
}

TEST(HvLog, FlushesOnlyUrgentLinesAtOnce)
{
    const LogCapture settings(LogInfo, 0);
    const auto path = TestHome() / "lög.txt";
    // The log takes over the open file, which HvLogCloseFile later closes.
    HvLogAttachFile(PlatformOpenFile(path.c_str(), "w").release());

    HvLogInfo("", "calm ");
    // The line still waits in the stream's buffer. The error that follows pushes out both, in
    // order.
    EXPECT_EQ(ReadFile(path), "");
    HvLogError("", "urgent");
    EXPECT_EQ(ReadFile(path), "calm urgent");

    HvLogCloseFile();
    HvLogAlways("", "nobody listens");
    EXPECT_EQ(ReadFile(path), "calm urgent");
}
