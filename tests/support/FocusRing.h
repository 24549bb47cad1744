#pragma once
// Whether a control shows its keyboard focus plainly: the pixels that change as it takes the focus
// make a ring at least 2 pixels thick on each of its four sides, each of them at 3:1 or more against
// the same pixel without the focus.

#include <QImage>
#include <QWidget>

#include <QtMath>

#include <string>

namespace varnok::testing {

inline double Luminance(QRgb rgb) {
    const auto channel = [](int c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : qPow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

inline double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The thickest run of pixels at 3:1 to their unfocused selves met going in from the middle of each
// side of `area`, up to `depth` pixels in; the thinnest of the four sides.
inline int RingWidth(const QImage& without, const QImage& with, const QRect& area, int depth = 8) {
    int thinnest = 1 << 20;
    const QPoint middle = area.center();
    const struct {
        QPoint start, step;
    } sides[] = {{{area.left(), middle.y()}, {1, 0}},
                 {{area.right(), middle.y()}, {-1, 0}},
                 {{middle.x(), area.top()}, {0, 1}},
                 {{middle.x(), area.bottom()}, {0, -1}}};
    for (const auto& side : sides) {
        int best = 0, run = 0;
        QPoint at = side.start;
        for (int i = 0; i < depth && without.rect().contains(at); ++i, at += side.step) {
            run = Contrast(without.pixel(at), with.pixel(at)) >= 3.0 ? run + 1 : 0;
            best = qMax(best, run);
        }
        thinnest = qMin(thinnest, best);
    }
    return thinnest;
}

// The ring of `control` as it takes the focus from `elsewhere`, measured over the control's whole
// window, within `margin` pixels outside the edge of `framed` (the control itself unless it is part
// of a larger box that its ring frames; a ring may stand just outside it).
inline int FocusRingWidth(QWidget* control, QWidget* elsewhere, int margin = 0, QWidget* framed = nullptr) {
    QWidget* window = control->window();
    if (!framed)
        framed = control;
    elsewhere->setFocus();
    const QImage without = window->grab().toImage();
    control->setFocus();
    const QImage with = window->grab().toImage();
    const QRect area(framed->mapTo(window, QPoint(0, 0)) - QPoint(margin, margin),
                     framed->size() + QSize(2 * margin, 2 * margin));
    return RingWidth(without.convertToFormat(QImage::Format_RGB32),
                     with.convertToFormat(QImage::Format_RGB32), area, 8 + margin);
}

} // namespace varnok::testing
