#pragma once
// The table's keys that press a button, as the one table of keys (ui/KeyTable) binds them.

#include "ui/KeyTable.h"

class QKeyEvent;
class QPushButton;
class QWidget;

namespace varnok {

// Whether `event` is the history window's key (kHistoryKey).
bool IsHistoryKey(const QKeyEvent& event);

// Whether the table's key map binds the key of `event` (Shift does not change a letter).
bool IsTableKey(const QKeyEvent& event);

// The button of `window` that the key presses: shown and enabled, as a click would need; or
// nullptr when the key is not bound or its button cannot be pressed now.
QPushButton* ButtonForKey(const QWidget& window, const QKeyEvent& event);

} // namespace varnok
