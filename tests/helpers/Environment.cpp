/*
 * Gives the test program a surrounding of its own: a temporary home folder, files and scripts in
 * it, a log sink and a locale. The home is set up before `main` and emptied before each test,
 * while the log and the locale are changed only for the life of an object.
 */
#include "tests/helpers/Environment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace
{
class TemporaryHome : public testing::EmptyTestEventListener
{
public:
    TemporaryHome()
    {
        // `mkdtemp` overwrites the X's in place, so it needs a string it can change.
        std::string pattern = fs::temp_directory_path() / "glowmere-test-XXXXXX";
        path = mkdtemp(pattern.data());
        setenv("HOME", path.c_str(), true);
        // If set, this variable would take precedence over `.config` in the home folder.
        unsetenv("XDG_CONFIG_HOME");
        testing::UnitTest::GetInstance()->listeners().Append(this);
    }

    ~TemporaryHome() override { fs::remove_all(path); }

    void OnTestStart(const testing::TestInfo&) override
    {
        fs::remove_all(path);
        fs::create_directory(path);
    }

    fs::path path;
};

// Being initialised before `main`, it sets `HOME` ahead of the tests. Deleting the listener at the
// end removes the folder.
const TemporaryHome* const home = new TemporaryHome; // GoogleTest owns its listeners.
} // namespace

const fs::path& TestHome()
{
    return home->path;
}

std::string ReadFile(const fs::path& path)
{
    std::ostringstream text;
    // A file that cannot be opened gives an empty text, just as an empty one does.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::string_view text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void WriteProgram(const std::string& name, const std::string& script)
{
    WriteFile(TestHome() / "bin" / name, "#!/bin/sh\n" + script + "\n");
    fs::permissions(TestHome() / "bin" / name, fs::perms::owner_all);
}

bool PassesAlone(const std::string& test, const fs::path& program)
{
    const std::string options = "--gtest_also_run_disabled_tests --gtest_filter=" + test;
    return std::system(("PATH=/usr/bin:/bin '" + program.string() + "' " + options).c_str()) == 0;
}

LogCapture::LogCapture(int level, int decor)
    : previousLevel(gLogLevel.exchange(level)), previousDecor(gLogDecor.exchange(decor))
{
    HvLogSetSink(
        [](void* context, int, const char* line) {
            auto& self = *static_cast<LogCapture*>(context);
            // Lines may arrive on another thread while `Take` empties the text.
            const std::scoped_lock lock(self.mutex);
            self.text += line;
        },
        this);
}

LogCapture::~LogCapture()
{
    // The sink holds a pointer to this object, so it is removed before the members go.
    HvLogSetSink(nullptr, nullptr);
    gLogLevel = previousLevel;
    gLogDecor = previousDecor;
}

std::string LogCapture::Take()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(text, {});
}

CommaLocale::CommaLocale()
{
    setenv("LOCPATH", TEST_LOCALES, true);
    EXPECT_NE(std::setlocale(LC_NUMERIC, "de_DE"), nullptr);
    // The variable is needed only while the locale loads; the loaded one stays in force.
    unsetenv("LOCPATH");
}

CommaLocale::~CommaLocale()
{
    std::setlocale(LC_NUMERIC, "C");
}
