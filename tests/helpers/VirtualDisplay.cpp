// Linked into a test program, this gives it an X server of its own, so that tests running side by side cannot take each
// other's keyboard focus, and none opens a window on the developer's screen.

#include "tests/helpers/VirtualDisplay.h"

#include "tests/helpers/Environment.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <X11/Xutil.h>

namespace
{
Display* connection = nullptr;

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
        connection = XOpenDisplay(nullptr);
        ASSERT_NE(connection, nullptr);

        // JUCE counts on a window manager to have made these.
        for (const char* atom : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_STATE",
                                  "WM_CHANGE_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
            XInternAtom(connection, atom, False);

        // No desktop's file chooser or viewer is in reach, only what a test puts there.
        setenv("PATH", (TestHome() / "bin").c_str(), true);
    }

    void TearDown() override
    {
        if (connection)
            XCloseDisplay(connection);
    }

    std::FILE* server = nullptr;
};

const auto* const display = testing::AddGlobalTestEnvironment(new VirtualDisplay);

std::vector<Window> childrenOf(Window window)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    XQueryTree(connection, window, &root, &parent, &children, &count);
    const std::vector<Window> list(children, children + count);
    XFree(children);
    return list;
}

/// With no mask, an event goes to whoever made the window.
void send(XEvent event, std::initializer_list<int> types)
{
    for (const int type : types)
    {
        event.type = type;
        XSendEvent(connection, event.xany.window, False, NoEventMask, &event);
    }
    XSync(connection, False);
}
} // namespace

void sendEscape(void* window)
{
    XEvent event{};
    event.xkey.window = reinterpret_cast<Window>(window);
    event.xkey.keycode = XKeysymToKeycode(connection, XK_Escape);
    send(event, { KeyPress, KeyRelease });
}

void sendClick(void* window, int x, int y)
{
    XEvent event{};
    XButtonEvent& button = event.xbutton;
    for (Window inner = reinterpret_cast<Window>(window); inner != None;)
        XTranslateCoordinates(connection, reinterpret_cast<Window>(window), button.window = inner, x, y, &button.x,
                              &button.y, &inner);
    button.button = Button1;
    send(event, { ButtonPress, ButtonRelease });
}

void markMinimised(void* window, bool minimised)
{
    const Atom property = XInternAtom(connection, "WM_STATE", False);
    const long state[] = { minimised ? IconicState : NormalState, None };
    XChangeProperty(connection, reinterpret_cast<Window>(window), property, property, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(state), std::size(state));
    XSync(connection, False);
}

int countWindowsOnScreen()
{
    XGrabServer(connection); // So that none goes while they are counted.
    const auto count = std::ranges::count_if(childrenOf(DefaultRootWindow(connection)), [](Window window) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(connection, window, &attributes);
        return attributes.map_state == IsViewable;
    });
    XUngrabServer(connection);
    XSync(connection, False);
    return static_cast<int>(count);
}
