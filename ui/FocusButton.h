#pragma once
// A push button whose keyboard focus shows plainly: a solid black frame, 2 pixels wide, inside its
// edge whenever it has the focus, at well over 3:1 against the button's light face. The style's own
// hint is a faint tint that a player moving with the keys can miss.

#include "ui/FocusFrame.h"

#include <QPushButton>

namespace varnok {

class FocusButton : public QPushButton {
public:
    FocusButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace varnok
