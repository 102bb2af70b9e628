#pragma once

// What a keyboard, a mouse and a window manager do, by way of the test's X server. A window is a peer's native handle.

void sendEscape(void* window);

/// Clicks at a point of whatever is embedded in the window, as a plug-in's editor is in a host's.
void sendClick(void* window, int x, int y);

void markMinimised(void* window, bool minimised);

/// The top-level windows that are showing, whoever made them.
int countWindowsOnScreen();
