#pragma once
// Whether a text fits the control that shows it, measured as Qt draws it there: the control's own
// font, its room and its alignment and wrapping. A text fits when the box it needs is no wider and no
// taller than the room; a word wider than a wrapped label's room widens the box, so it fails too.

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace varnok::testing {

struct Fit {
    QSize room;
    QSize needed;
    bool fits() const { return needed.width() <= room.width() && needed.height() <= room.height(); }
};

// What a text that does not fit reports: "text" needs WxH, has WxH.
inline std::string Describe(const QString& text, const Fit& fit) {
    return QStringLiteral("\"%1\" needs %2x%3, has %4x%5")
        .arg(text)
        .arg(fit.needed.width())
        .arg(fit.needed.height())
        .arg(fit.room.width())
        .arg(fit.room.height())
        .toStdString();
}

// A text that does not fit fails the test when `mustFit` (English, which the translation can shorten);
// otherwise (the game's own Japanese texts) it is only told.
inline void ExpectFit(bool mustFit, const QString& text, const Fit& fit) {
    if (fit.fits())
        return;
    if (mustFit)
        ADD_FAILURE() << Describe(text, fit);
    else
        std::cout << "[ Japanese does not fit ] " << Describe(text, fit) << '\n';
}

// Text painted by our own code into `room` with QPainter::drawText's `flags`.
inline Fit FitInBox(const QFont& font, const QRect& room, int flags, const QString& text) {
    return {room.size(), QFontMetrics(font).boundingRect(room, flags, text).size()};
}

// A QLabel's text: its contents less its margin and indent, as QLabel lays the text out.
inline Fit FitInLabel(const QLabel& label, const QString& text) {
    QRect room =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.indent() > 0)
        room.adjust(label.indent(), 0, 0, 0);
    int flags = static_cast<int>(label.alignment());
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    return FitInBox(label.font(), room, flags, text);
}

// A push button's caption: the button less the frame its style draws round the label.
inline Fit FitInButton(const QAbstractButton& button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return FitInBox(button.font(), room, Qt::AlignCenter | Qt::TextShowMnemonic, text);
}

} // namespace varnok::testing
