#pragma once
// One scale factor for a whole window. The screens are built at 1x from their twips, as ever; a
// WindowScale then records where every control sits and the size of its font, and places them all
// again at one factor whenever the window changes its size: each control stays a real widget at its
// 1x rectangle times the factor (so the screen reader and the mouse meet it where it is drawn), the
// layout centred in the window with the margin in the window's own background. Painting code scales
// its own lines and radii by ScaleOf(). Pictures follow the `scaled` signal.
//
// The zoom is one for the whole game (`Zoom`): the zoom keys step it in any scaled window, and every
// window follows. A window that follows its size (the table, the results) opens at its 1x size times
// the zoom, and may be resized, maximised or put full screen, the factor being the smaller of the two
// ratios of its size to the 1x size; one that follows the zoom alone (the frameless title) has the
// size of the zoom.

#include <QImage>
#include <QObject>
#include <QRect>

class QKeyEvent;
class QWidget;

namespace varnok {

class Zoom : public QObject {
    Q_OBJECT

public:
    static Zoom& Instance();
    double Value() const { return value_; }
    // Any value is taken as its nearest step.
    void Set(double zoom);

signals:
    void changed(double zoom);

private:
    double value_ = 1.0;
};

enum class ZoomKey { None, In, Out, Reset };
// The zoom keys of the key table: Ctrl with = or + (the main keys or the keypad's), - or 0. Shift is
// let through, as for every key the table lists: on a Japanese layout "+" is Shift+; and "=" Shift+-.
ZoomKey ZoomKeyOf(const QKeyEvent& event);
// Whether `event` is the table's full-screen key (F11).
bool IsFullScreenKey(const QKeyEvent& event);

// The factor of the window `widget` is in; 1 in a window that is not scaled.
double ScaleOf(const QWidget* widget);
// A length of the 1x layout in the window of `widget`, to the nearest pixel.
int ScaledLength(const QWidget* widget, int length);

// Where `widget` sits in its window's 1x layout (its geometry when it was never recorded).
QRect BaseGeometry(const QWidget* widget);
// Moves `widget` to `base` in the 1x layout, placed at its window's factor at once.
void PlaceAt(QWidget* widget, const QRect& base);
// Gives `widget` the 1x font `font` (sized in pixels), at its window's factor at once.
void SetBaseFont(QWidget* widget, QFont font);

// A picture made for the 1x layout (at the device pixel ratio it carries) as shown at `scale` on a
// screen of ratio `devicePixelRatio`: as it is at scale 1, else resampled to the pixels it takes.
QImage PictureAtScale(const QImage& picture, double scale, qreal devicePixelRatio);

// Takes the zoom keys (and F11 when asked) pressed anywhere in `window`; a held key steps once.
class ZoomKeys : public QObject {
    Q_OBJECT

public:
    explicit ZoomKeys(QWidget& window, bool fullScreenKey = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    bool fullScreenKey_;
};

class WindowScale : public QObject {
    Q_OBJECT

public:
    enum class Sizing { FollowsWindow, FollowsZoom };
    // `base` is the window's client size at 1x. Call Capture() once the window is built.
    WindowScale(QWidget& window, QSize base, Sizing sizing, bool fullScreenKey = false);

    // Records the 1x rectangle and font of every control of the window, then takes the zoom.
    void Capture();
    double Factor() const { return factor_; }
    // The window's size at the game's zoom.
    QSize ZoomedSize() const;

signals:
    // The layout was placed at a new factor: what draws pictures draws them again.
    void scaled(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowZoom(double zoom);
    void Apply();

    QWidget& window_;
    QSize base_;
    Sizing sizing_;
    double factor_ = 1.0;
};

} // namespace varnok
