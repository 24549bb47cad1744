/*
 * Every 5 ms, finds the visible modal message box, records its title, text, icon and button
 * captions, then clicks its first button, or rejects it if it has none.
 */
#include "BoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

BoxWatcher::BoxWatcher() {
    connect(&timer_, &QTimer::timeout, this, &BoxWatcher::Poll);
    // The timer also fires inside a box's own modal loop, so a test waiting on that box still gets
    // it answered.
    timer_.start(5);
}

void BoxWatcher::Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    SeenBox seen{box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* button : box->buttons())
        seen.buttons << button->text();
    seen_.push_back(seen);
    if (!box->buttons().isEmpty())
        box->buttons().first()->click();
    else
        box->reject();
}
