#pragma once

// What surrounds the code under test: the home folder, the log, the locale.

#include "engine/support/HvLog.h"

#include <filesystem>
#include <mutex>
#include <string>

/// The `HOME` of this process: a temporary folder that is empty at the start of every test.
const std::filesystem::path& TestHome();

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view text);

/// A shell script in the folder that is the `PATH` of tests with a display.
void WriteProgram(const std::string& name, const std::string& script);

/// Runs a disabled test in a process of its own.
bool PassesAlone(const std::string& test,
                 const std::filesystem::path& program = std::filesystem::read_symlink("/proc/self/exe"));

/// Collects the log while it lives.
class LogCapture
{
public:
    explicit LogCapture(int level, int decor = LogDecorSource | LogDecorEndNewline);
    ~LogCapture();

    /// What was logged since the last call.
    std::string Take();

private:
    const int previousLevel, previousDecor;
    std::mutex mutex;
    std::string text;
};

/// While it lives, the C library writes and reads numbers with a decimal comma.
struct CommaLocale
{
    CommaLocale();
    ~CommaLocale();
};
