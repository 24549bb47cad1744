/*
 * Draws a focus ring as a transparent child of one window, following each change of application
 * focus. Follow takes the event filters off the old target and its parents up to the window, picks
 * the new target, and puts filters on its chain. Any move, resize, show or hide in that chain
 * calls Place, which sizes the ring round the target in window coordinates; paintEvent draws the
 * frame inside that rectangle.
 */
#include "history_window/FocusRing.h"

#include "ui/AccessibleTree.h"
#include "ui/FocusFrame.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace varnok::history {

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("focus_Ring"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    SetDecorative(this);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::Follow(QWidget* now) {
    // The widget and the frames that hold it: any of them moving moves the ring.
    for (QWidget* w = target_; w && w != parentWidget(); w = w->parentWidget())
        w->removeEventFilter(this);
    // Focus that leaves the window, lands on the window itself or lands on a button clears the
    // target and hides the ring.
    const bool ours = now && now != parentWidget() && parentWidget()->isAncestorOf(now) &&
                      !qobject_cast<QAbstractButton*>(now);
    target_ = ours ? now : nullptr;
    if (!target_) {
        hide();
        return;
    }
    for (QWidget* w = target_; w && w != parentWidget(); w = w->parentWidget())
        w->installEventFilter(this);
    Place();
}

void FocusRing::Place() {
    // target_ is a QPointer, so a destroyed target reads as null here and hides the ring.
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    // For example, a target at (100, 50) in the window, 80 by 20, gives the ring (96, 46) at 88 by
    // 28.
    const QPoint origin = target_->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(origin, target_->size())
                    .adjusted(-kFocusRingGap, -kFocusRingGap, kFocusRingGap, kFocusRingGap));
    // raise keeps the ring above siblings created or raised after it.
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    // Only events of the target or one of its ancestors move the ring; other watched objects pass
    // straight on.
    if (target_ && watched->isWidgetType() &&
        (watched == target_ || static_cast<QWidget*>(watched)->isAncestorOf(target_))) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The two outermost pixels of the gap: clear of the widget's own edge by the rest.
    DrawFocusFrame(painter, QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace varnok::history
