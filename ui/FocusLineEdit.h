#pragma once
// A text box whose keyboard focus shows plainly: a ring 2 pixels wide just inside its edge, in the
// colour of its text, whenever it has the focus. A box drawn without a frame shows no focus at all.

#include <QLineEdit>

namespace varnok {

class FocusLineEdit : public QLineEdit {
public:
    explicit FocusLineEdit(QWidget* parent) : QLineEdit(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace varnok
