/*
 * Maps a key press to a table button through the kKeyTable rows placed on the table. Only Control,
 * Alt, Meta and Shift count when matching, and a button is returned only while it is visible and
 * enabled.
 */
#include "table/TableKeys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace varnok {
namespace {

// The table's row of a key that presses a button.
const KeyRow* Binding(const QKeyEvent& event) {
    Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
    // Shift is dropped unless Control is held, so Shift+S finds the same row as S, while
    // Ctrl+Shift+S stays its own key.
    if (!(modifiers & Qt::ControlModifier))
        modifiers &= ~Qt::ShiftModifier; // "s" and "S" alike
    const QKeyCombination pressed(modifiers, static_cast<Qt::Key>(event.key()));
    for (const KeyRow& row : kKeyTable)
        if (row.place == KeyPlace::Table && row.button && row.keys == pressed)
            return &row;
    return nullptr;
}

} // namespace

bool IsTableKey(const QKeyEvent& event) {
    return Binding(event) != nullptr || IsHistoryKey(event);
}

bool IsHistoryKey(const QKeyEvent& event) {
    // Shift is kept here, unlike in Binding, so the history key must match its modifiers exactly.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier);
    return QKeyCombination(modifiers, static_cast<Qt::Key>(event.key())) == kHistoryKey.keys;
}

QPushButton* ButtonForKey(std::span<const TableButton> buttons, const QKeyEvent& event) {
    const KeyRow* binding = Binding(event);
    if (!binding)
        return nullptr;
    // The first button of the bound role that can be pressed wins, so buttons that share a role
    // are told apart by being shown and enabled.
    for (const TableButton& made : buttons)
        if (made.role == binding->button && made.button->isVisible() && made.button->isEnabled())
            return made.button;
    return nullptr;
}

} // namespace varnok
