/*
 * Keeps the button's caption and enabled state in step with its action, once at construction and
 * again on each changed signal, and turns every click into a trigger of the action.
 */
#include "ui/ActionButton.h"

#include <QAction>

namespace varnok {

ActionButton::ActionButton(QAction* action, QWidget* parent)
    : FocusButton(action->text(), parent), action_(action) {
    Follow();
    connect(action, &QAction::changed, this, &ActionButton::Follow);
    connect(this, &QPushButton::clicked, action, [action] { action->trigger(); });
}

void ActionButton::Follow() {
    setText(action_->text());
    setEnabled(action_->isEnabled());
}

} // namespace varnok
