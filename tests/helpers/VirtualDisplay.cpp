// Linked into a test program, this gives it an X server of its own, so that tests running side by side cannot take each
// other's keyboard focus, and none opens a window on the developer's screen.

#include "tests/helpers/Environment.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

namespace
{
class VirtualDisplay : public testing::Environment
{
    void SetUp() override
    {
        int number = 0;
        server = popen("exec Xvfb -displayfd 1 -terminate -nolisten tcp -screen 0 1600x1000x24 2>/dev/null", "r");
        ASSERT_EQ(std::fscanf(server, "%d", &number), 1) << "Xvfb did not start";
        setenv("DISPLAY", std::to_string(number).insert(0, 1, ':').c_str(), true);

        // The server ends with its last client.
        XInitThreads();
        keepAlive = XOpenDisplay(nullptr);
        ASSERT_NE(keepAlive, nullptr);

        // JUCE counts on a window manager to have made these.
        for (const char* atom : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_STATE",
                                  "WM_CHANGE_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
            XInternAtom(keepAlive, atom, False);

        // No desktop's file chooser or viewer is in reach, only what a test puts there.
        setenv("PATH", (TestHome() / "bin").c_str(), true);
    }

    void TearDown() override
    {
        if (keepAlive)
            XCloseDisplay(keepAlive);
    }

    std::FILE* server = nullptr;
    Display* keepAlive = nullptr;
};

const auto* const display = testing::AddGlobalTestEnvironment(new VirtualDisplay);
} // namespace
