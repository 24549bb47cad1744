#pragma once
// A text box whose keyboard focus shows plainly: a ring 2 pixels wide just inside its edge, in the
// colour of its text, whenever it has the focus. A box drawn without a frame shows no focus at all.
// A box that is only part of a larger one on screen (the stake's tens before a fixed "0") rings the
// whole of that one instead.

#include <QLineEdit>

namespace varnok {

class FocusLineEdit : public QLineEdit {
public:
    explicit FocusLineEdit(QWidget* parent) : QLineEdit(parent) {}

    // Draws the ring round `place` (in the box's parent, round the larger box it lies in) instead of
    // round the box itself, above the siblings made so far.
    void RingAround(const QRect& place);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QWidget* ring_ = nullptr; // drawn over `outer`, above the box, while the box has the focus
};

} // namespace varnok
