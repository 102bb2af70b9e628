#pragma once

// The process-wide line logger. Any thread may write; nothing locks and nothing allocates.

#include <atomic>
#include <cstdarg>
#include <cstdio>

enum LogLevel : int
{
    LogNone,
    LogCritical,
    LogError,
    LogInfo,
    LogDebug,
    LogDetailed
};

/// The parts of a line, in the order in which they appear.
enum LogDecor : int
{
    LogDecorLeadNewline = 0x10,
    LogDecorLeadSpace = 0x20,
    LogDecorDate = 0x01,
    LogDecorTime = 0x02,
    LogDecorThreadId = 0x40,
    LogDecorThreadMark = 0x80, ///< "!" when the previous line came from another thread.
    LogDecorSource = 0x04,
    LogDecorEndNewline = 0x08,
    LogDecorStripCR = 0x100
};

extern std::atomic<int> gLogLevel;      ///< The highest level that is written.
extern std::atomic<int> gLogDecor;      ///< A set of LogDecor bits.
extern std::atomic<int> gLogFlushLevel; ///< Lines up to this level reach the disk at once.

/// The way to log: `HV_LOG(Info, "CSim", "%d fails", fails)`. A line above the level costs one comparison.
#define HV_LOG(level, source, ...)                                                                                     \
    do                                                                                                                 \
    {                                                                                                                  \
        if (gLogLevel.load(std::memory_order_relaxed) >= Log##level)                                                   \
            HvLog##level(source, __VA_ARGS__);                                                                         \
    } while (false)

#ifdef __MINGW32__
#define HV_PRINTF(formatIndex) [[gnu::format(gnu_printf, formatIndex, formatIndex + 1)]]
#else
#define HV_PRINTF(formatIndex) [[gnu::format(printf, formatIndex, formatIndex + 1)]]
#endif

// The level writers do not test gLogLevel.
HV_PRINTF(2) void HvLogAlways(const char* source, const char* format, ...);
HV_PRINTF(2) void HvLogCritical(const char* source, const char* format, ...);
HV_PRINTF(2) void HvLogError(const char* source, const char* format, ...);
HV_PRINTF(2) void HvLogInfo(const char* source, const char* format, ...);
HV_PRINTF(2) void HvLogDebug(const char* source, const char* format, ...);
HV_PRINTF(2) void HvLogDetailed(const char* source, const char* format, ...);

/// Builds one line of at most 1023 characters and outputs it.
void HvLogWrite(const char* source, int level, const char* format, std::va_list arguments);

/// Passes a finished line to the sink and the debugger, and flushes it if its level asks for that.
void HvLogOutput(int level, const char* line);

using HvLogSink = void (*)(void* context, int level, const char* line);

/// The sink whose context is an open `std::FILE`.
void HvLogFileSink(void* file, int level, const char* line);

/// Installs a sink, or with null removes it. A context must outlive every thread that may still be logging.
void HvLogSetSink(HvLogSink sink, void* context);

/// Makes `file` the log file, which the logger then owns, and installs the file sink.
void HvLogAttachFile(std::FILE* file);

/// Removes the sink and closes the log file, unless that is the standard output.
void HvLogCloseFile();

void HvLogSetDebuggerOutput(bool on);
