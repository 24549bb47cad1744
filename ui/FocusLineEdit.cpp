/*
 * Draws a text box's focus ring on the box itself or, once RingAround is called, on a separate
 * click-through Ring widget in the parent that covers a larger area. The box's focus events
 * repaint that Ring, which does not see them itself.
 */
#include "ui/FocusLineEdit.h"

#include "ui/AccessibleTree.h"
#include "ui/FocusFrame.h"

#include <QPainter>

namespace varnok {
namespace {

// A layer over the outer box that paints nothing but the ring, and takes no click.
class Ring : public QWidget {
public:
    Ring(QWidget* parent, const QLineEdit& box) : QWidget(parent), box_(box) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!box_.hasFocus())
            return;
        QPainter painter(this);
        DrawFocusFrame(painter, QRectF(rect()).adjusted(1, 1, -1, -1), box_.palette().color(QPalette::Text));
    }

private:
    const QLineEdit& box_;
};

} // namespace

void FocusLineEdit::RingAround(const QRect& place) {
    // Calling again replaces the previous ring; on the first call the pointer is null and the
    // delete does nothing.
    delete ring_;
    ring_ = new Ring(parentWidget(), *this);
    ring_->setObjectName(objectName() + QStringLiteral("_ring"));
    ring_->setGeometry(place);
    ring_->raise();
    ring_->show();
    SetDecorative(ring_);
}

void FocusLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    // With a ring the box paints no frame of its own, so the focus shows once.
    if (!ring_)
        FrameWhileFocused(*this, 1, palette().color(QPalette::Text)); // in the colour of its text
}

void FocusLineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (ring_)
        ring_->update();
}

void FocusLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (ring_)
        ring_->update();
}

} // namespace varnok
