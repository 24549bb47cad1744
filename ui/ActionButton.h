#pragma once
// A button that shows a command: the command is its QAction, which holds the caption, whether it can
// be used now and what it does; the button takes the first two from it and triggers it when clicked.
// The action carries no shortcut: a screen's keys press the button (table/TableKeys), so that a
// letter never fires inside the stake box nor on a held key's repeat that Qt leaves unmarked.

#include "ui/FocusButton.h"

class QAction;

namespace varnok {

class ActionButton : public FocusButton {
    Q_OBJECT

public:
    ActionButton(QAction* action, QWidget* parent);

    QAction* action() const { return action_; }

private:
    void Follow(); // the action's caption and enabled state, as they are now

    QAction* action_;
};

} // namespace varnok
