/*
 * Looks up a key event in the key table by place, key and modifiers.
 */
#include "ui/KeyTable.h"

#include <QKeyEvent>

namespace varnok {

bool ListsKey(KeyPlace place, const QKeyEvent& event) {
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    for (const KeyRow& row : kKeyTable) {
        const Qt::KeyboardModifiers wanted = row.keys.keyboardModifiers();
        // Shift is masked out, so the Ctrl+S row also takes Ctrl+Shift+S.
        if (row.place == place && row.keys.key() == event.key() &&
            (!wanted || wanted == (event.modifiers() & chord)))
            return true;
    }
    return false;
}

} // namespace varnok
