#pragma once
// A ring round whichever widget of a window holds the keyboard focus, as the table's buttons show
// theirs: solid black, 2 pixels wide, drawn in the gap just outside the widget, so that it stands out
// on the green cloth beside a dark chart, a white table or a list alike. Buttons ring themselves.
// It takes no clicks and no focus, and a screen reader does not meet it.

#include <QPointer>
#include <QWidget>

namespace varnok::history {

class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* window);
    // The widget ringed now, or null.
    QWidget* Target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* now);
    void Place();
    QPointer<QWidget> target_;
};

// The gap the ring needs round a widget, for the layouts that hold ringed widgets.
inline constexpr int kFocusRingGap = 4;

} // namespace varnok::history
