#pragma once
// How the game meets the desktop it runs on: what the window system and screen readers call it, and
// what the platform needs settled before the application starts.

namespace varnok {

// Before the QApplication is made.
void PrepareDesktopPlatform();

// Once the application exists, before its first window.
void NameApplication();

} // namespace varnok
