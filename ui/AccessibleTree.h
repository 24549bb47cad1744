#pragma once
// The screens' tree as a screen reader walks it: shapes and pictures that only decorate are left
// out, and a panel says what it is (a group with a name) rather than passing for a window of its own.

#include <QAccessible>

class QWidget;

namespace varnok {

// Leaves `widget` (and all it holds) out of what a screen reader meets, or brings it back. May be
// changed at any time, e.g. for cards while no card is dealt.
void SetDecorative(QWidget* widget, bool decorative = true);

// Gives `widget`, a plain widget or frame that holds others, the role `role` for screen readers.
// Must come before anything asks the widget for its accessible interface (before its name is set).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace varnok
