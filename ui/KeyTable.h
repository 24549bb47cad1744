#pragma once
// Every key the player can use, screen by screen: the one table of keys. The table window presses
// its buttons by it (table/TableKeys), the title screen and the results screen take only the keys it
// lists, and a test holds the help (vk.hlp), docs/keys.md and the README to it.

#include <QKeyCombination>

#include <array>

class QKeyEvent;

namespace varnok {

// Where a key acts; the help and the docs divide their tables of keys the same way.
enum class KeyPlace { Title, Table, StakeBox, Results, Everywhere };

struct KeyRow {
    KeyPlace place;
    QKeyCombination keys;
    const char* label;             // as the docs write the key (the help writes Return as "Enter")
    const char* button = nullptr;  // the button it presses, by objectName without its index: "cmd_Call"
                                   // presses cmd_Call(1), (2) or (3)
    const char* caption = nullptr; // that button's caption, by which the help and the docs name it
};

// The history window has no button of its own: its key opens it whenever DATA could be pressed.
inline constexpr KeyRow kHistoryKey{KeyPlace::Table, Qt::CTRL | Qt::Key_H, "Ctrl+H"};

inline constexpr std::array kKeyTable{
    KeyRow{KeyPlace::Title, Qt::Key_Up, "↑"}, KeyRow{KeyPlace::Title, Qt::Key_Down, "↓"},
    KeyRow{KeyPlace::Title, Qt::Key_Return, "Return"},
    KeyRow{KeyPlace::Title, Qt::Key_Enter, "Return"}, // on the keypad
    KeyRow{KeyPlace::Title, Qt::Key_Space, "Space"},
    KeyRow{KeyPlace::Title, Qt::Key_L, "L"},     // the language mark: English, or back to Japanese
    KeyRow{KeyPlace::Title, Qt::Key_M, "M"},     // the sound mark: sound off, or on again (on every screen)
    KeyRow{KeyPlace::Title, Qt::Key_Tab, "Tab"}, // the items on show, the language mark, the sound mark, the volume

    KeyRow{KeyPlace::Table, Qt::Key_S, "S", "cmd_Start", "START"},
    KeyRow{KeyPlace::Table, Qt::Key_T, "T", "cmd_Title", "TITLE"},
    KeyRow{KeyPlace::Table, Qt::Key_B, "B", "cmd_Bet", "BET"},
    KeyRow{KeyPlace::Table, Qt::Key_R, "R", "cmd_Raise", "RAISE"},
    KeyRow{KeyPlace::Table, Qt::Key_D, "D", "cmd_Draw", "DRAW"},
    KeyRow{KeyPlace::Table, Qt::Key_C, "C", "cmd_Call", "CALL"},
    KeyRow{KeyPlace::Table, Qt::Key_F, "F", "cmd_Fault", "FAULT"},
    KeyRow{KeyPlace::Table, Qt::Key_H, "H", "cmd_Hint", "HINT"},
    KeyRow{KeyPlace::Table, Qt::CTRL | Qt::Key_S, "Ctrl+S", "Command1", "SAVE"},
    KeyRow{KeyPlace::Table, Qt::CTRL | Qt::Key_L, "Ctrl+L", "Command2", "LOAD"},
    KeyRow{KeyPlace::Table, Qt::CTRL | Qt::Key_D, "Ctrl+D", "Command7", "DATA"},
    KeyRow{KeyPlace::Table, Qt::Key_F1, "F1", "Command3", "HELP"}, kHistoryKey,
    KeyRow{KeyPlace::Table, Qt::Key_F11, "F11"},       // full screen, and back
    KeyRow{KeyPlace::Table, Qt::Key_Return, "Return"}, // closes a line
    KeyRow{KeyPlace::Table, Qt::Key_Enter, "Return"},
    KeyRow{KeyPlace::Table, Qt::Key_Space, "Space"}, // closes a line, or presses the focused button
    KeyRow{KeyPlace::Table, Qt::Key_Tab, "Tab"},
    KeyRow{KeyPlace::Table, Qt::Key_M, "M"}, // sound off or on
    KeyRow{KeyPlace::Table, Qt::Key_1, "1"}, // the cards from the left, in the Draw phase
    KeyRow{KeyPlace::Table, Qt::Key_2, "2"}, KeyRow{KeyPlace::Table, Qt::Key_3, "3"},
    KeyRow{KeyPlace::Table, Qt::Key_4, "4"}, KeyRow{KeyPlace::Table, Qt::Key_5, "5"},

    KeyRow{KeyPlace::StakeBox, Qt::Key_Up, "↑"},          // "+"
    KeyRow{KeyPlace::StakeBox, Qt::Key_Down, "↓"},        // "-"
    KeyRow{KeyPlace::StakeBox, Qt::Key_Return, "Return"}, // the panel's BET or RAISE
    KeyRow{KeyPlace::StakeBox, Qt::Key_Enter, "Return"},

    KeyRow{KeyPlace::Results, Qt::Key_Escape, "Esc"}, // also every message box
    KeyRow{KeyPlace::Results, Qt::Key_Return, "Return"},
    KeyRow{KeyPlace::Results, Qt::Key_Enter, "Return"},
    KeyRow{KeyPlace::Results, Qt::Key_Space, "Space"},
    KeyRow{KeyPlace::Results, Qt::Key_Tab, "Tab"},
    KeyRow{KeyPlace::Results, Qt::Key_M, "M"}, // sound off or on

    // The zoom, in every scaled window (ui/WindowScale); the keypad's + and - count as the main ones.
    KeyRow{KeyPlace::Everywhere, Qt::CTRL | Qt::Key_Equal, "Ctrl+="}, // a step larger
    KeyRow{KeyPlace::Everywhere, Qt::CTRL | Qt::Key_Plus, "Ctrl++"},
    KeyRow{KeyPlace::Everywhere, Qt::CTRL | Qt::Key_Minus, "Ctrl+-"}, // a step smaller
    KeyRow{KeyPlace::Everywhere, Qt::CTRL | Qt::Key_0, "Ctrl+0"},     // back to 1x
};

// Whether the table lists the key of `event` at `place`: the key itself, and Ctrl, Alt and Meta where
// the row names some (a plain key's row takes it with any).
bool ListsKey(KeyPlace place, const QKeyEvent& event);

} // namespace varnok
