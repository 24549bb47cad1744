#pragma once
// A push button whose keyboard focus shows plainly: a dotted frame inside its edge once Tab has
// moved the focus, as the buttons of the screens' original platform draw it. The style's own hint
// is a faint tint that a player moving with Tab can miss.

#include <QPushButton>

namespace varnok {

class FocusButton : public QPushButton {
public:
    FocusButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace varnok
