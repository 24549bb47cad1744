#pragma once
// How the game meets the desktop it runs on: what the window system and screen readers call it.

namespace varnok {

// Once the application exists, before its first window.
void NameApplication();

} // namespace varnok
