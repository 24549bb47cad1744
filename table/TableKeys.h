#pragma once
// The table's keys that press a button: one table, which the help file and the README repeat.

#include <QKeyCombination>

#include <array>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace varnok {

struct KeyBinding {
    QKeyCombination keys;
    const char* button; // the button's name without its index: "cmd_Call" presses cmd_Call(1), (2) or (3)
    const char* label;  // as the help writes the key
};

inline constexpr std::array<KeyBinding, 12> kTableKeys{{
    {Qt::Key_S, "cmd_Start", "S"},
    {Qt::Key_T, "cmd_Title", "T"},
    {Qt::Key_B, "cmd_Bet", "B"},
    {Qt::Key_R, "cmd_Raise", "R"},
    {Qt::Key_D, "cmd_Draw", "D"},
    {Qt::Key_C, "cmd_Call", "C"},
    {Qt::Key_F, "cmd_Fault", "F"},
    {Qt::Key_H, "cmd_Hint", "H"},
    {Qt::CTRL | Qt::Key_S, "Command1", "Ctrl+S"},
    {Qt::CTRL | Qt::Key_L, "Command2", "Ctrl+L"},
    {Qt::CTRL | Qt::Key_D, "Command7", "Ctrl+D"},
    {Qt::Key_F1, "Command3", "F1"},
}};

// Opens the history window whenever DATA can be pressed (it has no button on the table).
inline constexpr KeyBinding kHistoryKey{Qt::CTRL | Qt::Key_H, "Command7", "Ctrl+H"};
bool IsHistoryKey(const QKeyEvent& event);

// Whether the table's key map binds the key of `event` (Shift does not change a letter).
bool IsTableKey(const QKeyEvent& event);

// The button of `window` that the key presses: shown and enabled, as a click would need; or
// nullptr when the key is not bound or its button cannot be pressed now.
QPushButton* ButtonForKey(const QWidget& window, const QKeyEvent& event);

} // namespace varnok
