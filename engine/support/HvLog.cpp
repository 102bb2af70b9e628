/*
 * Turns a log call into one finished line and hands it to a sink, to the debugger output, or to
 * both. The level writers pass their arguments to HvLogWrite, which builds the line in a fixed
 * buffer on the stack, decorations first, and HvLogOutput delivers it. The settings are separate
 * atomics without a common lock, so the order in which they are stored and loaded matters.
 */
#include "engine/support/HvLog.h"

#include "engine/support/Platform.h"

#include <algorithm>
#include <string_view>

std::atomic<int> gLogLevel = LogInfo;
std::atomic<int> gLogDecor = LogDecorTime | LogDecorSource | LogDecorEndNewline;
std::atomic<int> gLogFlushLevel = LogError;

namespace
{
std::atomic<HvLogSink> installedSink;
std::atomic<void*> sinkContext;
std::atomic<std::FILE*> logFile;
std::atomic<bool> debuggerOutput;
std::atomic<std::uint32_t> previousThread;

/// A line under construction. It always keeps room for its terminator.
class Line
{
public:
    std::size_t Room() const { return MaxLength - length; }

    /// Appends as much of `text` as fits.
    void Append(std::string_view text) { length += text.copy(buffer + length, Room()); }

    /// Appends all of the formatted text, or nothing.
    bool TryAppend(const char* format, std::va_list arguments)
    {
        // The extra byte is the one kept for the terminator. The result is the length that the
        // whole text needs: with 1000 characters in the line, 23 more fit and 24 do not. On a
        // misfit length stays as it was, so later text overwrites the cut-off part.
        const int needed = std::vsnprintf(buffer + length, Room() + 1, format, arguments);
        const bool fits = needed >= 0 && static_cast<std::size_t>(needed) <= Room();
        if (fits)
            length += needed;
        return fits;
    }

    /// For the short decorations at the head of the line, which always fit.
    template <class... Numbers>
    void AppendNumbers(const char* format, Numbers... numbers)
    {
        // The result is added unchecked, so only texts that are sure to fit may come here.
        length += std::snprintf(buffer + length, Room() + 1, format, numbers...);
    }

    void Remove(char unwanted) { length = std::remove(buffer, buffer + length, unwanted) - buffer; }

    const char* Finish()
    {
        buffer[length] = '\0';
        return buffer;
    }

private:
    static constexpr std::size_t MaxLength = 1023;

    char buffer[MaxLength + 1];
    std::size_t length = 0;
};

void AppendDecorations(Line& line, int decor, const char* source)
{
    const std::uint32_t thread = PlatformThreadId();
    // The exchange runs even when the mark is not asked for, so that previousThread is right once
    // the mark is switched on.
    const bool threadChanged = previousThread.exchange(thread) != thread;
    const LocalTime now = (decor & (LogDecorDate | LogDecorTime)) ? PlatformLocalTime() : LocalTime{};

    if (decor & LogDecorLeadNewline)
        line.Append("\n");
    if (decor & LogDecorLeadSpace)
        line.Append(" ");
    if (decor & LogDecorDate)
        line.AppendNumbers("%02d-%02d-%04d ", now.month, now.day, now.year);
    if (decor & LogDecorTime)
        line.AppendNumbers("%02d:%02d:%02d.%03d ", now.hour, now.minute, now.second, now.millisecond);
    if (decor & LogDecorThreadId)
        line.AppendNumbers("%08x ", thread);
    if (decor & LogDecorThreadMark)
        line.Append(threadChanged ? "!" : " ");
    if (decor & LogDecorSource)
    {
        line.Append(source);
        line.Append(" ");
    }
}

void AppendMessage(Line& line, int decor, const char* format, std::va_list arguments)
{
    // Replaces the whole message and brings its own newline. If a long source name has left fewer
    // than 24 characters, the line ends after its decorations.
    constexpr std::string_view TooLarge = "*log message too large*\n";

    if (line.TryAppend(format, arguments))
    {
        if ((decor & LogDecorEndNewline) && !std::string_view(format).ends_with('\n'))
            line.Append("\n");
    }
    else if (TooLarge.size() <= line.Room())
        line.Append(TooLarge);
}
} // namespace

void HvLogWrite(const char* source, int level, const char* format, std::va_list arguments)
{
    if (!installedSink && !debuggerOutput)
        return;

    const int decor = gLogDecor;
    Line line;
    AppendDecorations(line, decor, source);
    AppendMessage(line, decor, format, arguments);
    if (decor & LogDecorStripCR)
        line.Remove('\r');
    HvLogOutput(level, line.Finish());
}

void HvLogOutput(int level, const char* line)
{
    // A local copy cannot turn null between the test and the call.
    const HvLogSink sink = installedSink;
    if (sink)
        sink(sinkContext, level, line);
    if (debuggerOutput)
        PlatformDebugOutput(line);
    // With another sink installed nothing new has gone to logFile, so there is nothing to flush.
    if (std::FILE* file = logFile; file && sink == HvLogFileSink && level <= gLogFlushLevel)
        PlatformFlushToDisk(file);
}

void HvLogFileSink(void* file, int, const char* line)
{
    std::fputs(line, static_cast<std::FILE*>(file));
}

void HvLogSetSink(HvLogSink sink, void* context)
{
    // The context is stored before the sink, so that a thread which sees the new sink also finds
    // its context. On removal the context stays, for a thread that has already loaded the old
    // sink.
    if (sink)
        sinkContext = context;
    installedSink = sink;
}

void HvLogAttachFile(std::FILE* file)
{
    // The file is kept twice: as the sink's context for writing, and in logFile for flushing and
    // closing.
    logFile = file;
    HvLogSetSink(HvLogFileSink, file);
}

void HvLogCloseFile()
{
    // The sink goes first, so that new lines stop before the file is closed. The exchange leaves
    // null behind, so a second call closes nothing.
    HvLogSetSink(nullptr, nullptr);
    if (std::FILE* file = logFile.exchange(nullptr); file && file != stdout)
        std::fclose(file);
}

void HvLogSetDebuggerOutput(bool on)
{
    debuggerOutput = on;
}

#define HV_DEFINE_LEVEL_WRITER(name, level)                                                                            \
    void name(const char* source, const char* format, ...)                                                             \
    {                                                                                                                  \
        std::va_list arguments;                                                                                        \
        va_start(arguments, format);                                                                                   \
        HvLogWrite(source, level, format, arguments);                                                                  \
        va_end(arguments);                                                                                             \
    }

HV_DEFINE_LEVEL_WRITER(HvLogAlways, LogNone)
HV_DEFINE_LEVEL_WRITER(HvLogCritical, LogCritical)
HV_DEFINE_LEVEL_WRITER(HvLogError, LogError)
HV_DEFINE_LEVEL_WRITER(HvLogInfo, LogInfo)
HV_DEFINE_LEVEL_WRITER(HvLogDebug, LogDebug)
HV_DEFINE_LEVEL_WRITER(HvLogDetailed, LogDetailed)
