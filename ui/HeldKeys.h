#pragma once
// A held key acts once. Qt marks the presses a held key repeats with isAutoRepeat(), but on X11
// (Qt 6.4) most arrive unmarked, as a release and a press of that key with the same timestamp; both
// kinds are repeats here. Every screen asks the same questions of the same record, which watches
// every key event of the application, whichever screen takes it.

class QKeyEvent;

namespace varnok::HeldKeys {

// Starts watching the application's key events; every screen calls it as it is built. From then on
// a repeat of a key first pressed in another window (a window the key itself opened) is dropped.
void Watch();

// True when the press `event` repeats a key held down: acting on it would act twice.
bool IsRepeat(const QKeyEvent& event);

// For the stepping keys (↑/↓): true for a first press, and for a repeat of a key first pressed since
// the last NewPhase. A held arrow steps on, but never into a phase or screen it was not pressed in.
bool MayStep(const QKeyEvent& event);

// What the keys act on has changed (a new phase, a line, another screen): keys held from before no
// longer step.
void NewPhase();

} // namespace varnok::HeldKeys
