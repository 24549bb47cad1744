#pragma once
// What a screen reader says without the focus moving: Qt 6.4 has no announcement call and no live
// regions, but an object with the role of a notification that shows itself is read out by Orca with
// its default settings (AT-SPI "object:state-changed:showing" on a notification). Every screen
// speaks through Announce.

class QString;
class QWidget;

namespace varnok {

// Says `text` on `window`'s behalf, as soon as the event loop runs: a small invisible notification
// of the window, named with the text, is shown in place of the last one; what is said before that
// is said with it. Nothing is drawn and no click is taken.
void Announce(QWidget* window, const QString& text);

} // namespace varnok
