#pragma once
// The table's keys that press a button, as the one table of keys (ui/KeyTable) binds them.

#include "ui/KeyTable.h"

#include <span>
#include <string_view>

class QKeyEvent;
class QPushButton;

namespace varnok {

// Whether `event` is the history window's key (kHistoryKey).
bool IsHistoryKey(const QKeyEvent& event);

// Whether the table's key map binds the key of `event` (Shift does not change a letter).
bool IsTableKey(const QKeyEvent& event);

// A button of the table with its role: the name the key table binds (its objectName without the
// index, "cmd_Call" for cmd_Call(1), (2) and (3)), given as the button is made.
struct TableButton {
    std::string_view role;
    QPushButton* button;
};

// The button among `buttons` that the key presses: shown and enabled, as a click would need; or
// nullptr when the key is not bound or its button cannot be pressed now.
QPushButton* ButtonForKey(std::span<const TableButton> buttons, const QKeyEvent& event);

} // namespace varnok
