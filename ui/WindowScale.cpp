/*
 * Scales a whole window's controls by one factor. The 1x layout is kept as dynamic properties:
 * each control's rectangle and pixel font size, and the window's 1x size and current factor. Zoom
 * holds the game-wide step, and ZoomKeys steps it from key presses anywhere in its window.
 * WindowScale follows Zoom's signal and the window's resizes, works out the factor and places
 * every control again. Capture() must run once the controls exist, since the resize filter and the
 * first placing start there. PlaceAt and SetBaseFont read the window's stored factor, so controls
 * moved or refonted later stay at that factor.
 */
#include "ui/WindowScale.h"

#include "ui/HeldKeys.h"
#include "ui/KeyTable.h"
#include "ui/ZoomSteps.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace varnok {
namespace {

constexpr char kFactor[] = "varnokScale";
constexpr char kBase[] = "varnokBaseRect";
constexpr char kBaseFont[] = "varnokBasePixels";

// A 1x rectangle at `factor`, edges rounded so that neighbours stay neighbours.
QRect Scaled(const QRect& base, double factor, QPoint offset) {
    // Edges are scaled rather than widths, so a shared edge stays shared: base x 10, width 15 at
    // 1.25 gives left 13 and right 31, and a neighbour starting at 25 also starts at 31.
    const int left = ZoomedLength(base.x(), factor);
    const int top = ZoomedLength(base.y(), factor);
    const int right = ZoomedLength(base.x() + base.width(), factor);
    const int bottom = ZoomedLength(base.y() + base.height(), factor);
    return {left + offset.x(), top + offset.y(), right - left, bottom - top};
}

// Where the 1x layout's corner lands: the layout is centred in the window.
QPoint Offset(const QWidget& window, QSize base, double factor) {
    // Base width 640 at 1.5 in a window 1000 wide is 960, offset 20; max keeps the corner at 0 if
    // the rounded layout comes out larger than the window.
    return {std::max(0, (window.width() - ZoomedLength(base.width(), factor)) / 2),
            std::max(0, (window.height() - ZoomedLength(base.height(), factor)) / 2)};
}

void Place(QWidget* widget, double factor, QPoint offset) {
    const QVariant base = widget->property(kBase);
    // A control never recorded keeps its geometry.
    if (!base.isValid())
        return;
    // Only the window's direct children take the offset; deeper controls are placed relative to a
    // parent that already has it.
    const bool top = widget->parentWidget() == widget->window();
    widget->setGeometry(Scaled(base.toRect(), factor, top ? offset : QPoint()));
    // No recorded size reads as 0, so a control's font is left as it is.
    const int pixels = widget->property(kBaseFont).toInt();
    if (pixels > 0) {
        QFont font = widget->font();
        font.setPixelSize(ZoomedFontPixels(pixels, factor));
        widget->setFont(font);
    }
}

} // namespace

Zoom& Zoom::Instance() {
    static Zoom zoom;
    return zoom;
}

void Zoom::Set(double zoom) {
    // Rounds through the step's text: 1.3 becomes "1.25" and then 1.25. ZoomText always yields a
    // step's text, which ZoomNamed finds.
    const double step = *ZoomNamed(ZoomText(zoom));
    if (step == value_)
        return;
    value_ = step;
    emit changed(value_);
}

ZoomKey ZoomKeyOf(const QKeyEvent& event) {
    // The key table decides which modifiers count; only then does the key code choose.
    if (!ListsKey(KeyPlace::Everywhere, event))
        return ZoomKey::None;
    switch (event.key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return ZoomKey::In;
    case Qt::Key_Minus:
        return ZoomKey::Out;
    case Qt::Key_0:
        return ZoomKey::Reset;
    default:
        return ZoomKey::None;
    }
}

bool IsFullScreenKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_F11 && ListsKey(KeyPlace::Table, event);
}

double ScaleOf(const QWidget* widget) {
    // A null widget, or a window without a stored factor, gives 1.
    const QVariant factor = widget ? widget->window()->property(kFactor) : QVariant();
    return factor.isValid() ? factor.toDouble() : 1.0;
}

int ScaledLength(const QWidget* widget, int length) {
    return ZoomedLength(length, ScaleOf(widget));
}

QRect BaseGeometry(const QWidget* widget) {
    const QVariant base = widget->property(kBase);
    return base.isValid() ? base.toRect() : widget->geometry();
}

void PlaceAt(QWidget* widget, const QRect& base) {
    // Recorded first, so the next Apply keeps the control here.
    widget->setProperty(kBase, base);
    QWidget* window = widget->window();
    const double factor = ScaleOf(widget);
    const QVariant size = window->property(kBase);
    // A window without a WindowScale, or one at factor 1, takes the rectangle as given.
    if (factor == 1.0 || !size.isValid()) {
        widget->setGeometry(base);
        return;
    }
    const bool top = widget->parentWidget() == window;
    widget->setGeometry(Scaled(base, factor, top ? Offset(*window, size.toRect().size(), factor) : QPoint()));
}

void SetBaseFont(QWidget* widget, QFont font) {
    // Only pixel-sized fonts are recorded and scaled.
    if (font.pixelSize() > 0) {
        widget->setProperty(kBaseFont, font.pixelSize());
        font.setPixelSize(ZoomedFontPixels(font.pixelSize(), ScaleOf(widget)));
    }
    widget->setFont(font);
}

QImage PictureAtScale(const QImage& picture, double scale, qreal devicePixelRatio) {
    if (scale == 1.0 || picture.isNull())
        return picture;
    const qreal drawnAt = picture.devicePixelRatio();
    // A 200x100 picture at ratio 2, at scale 1.5 on a ratio-2 screen, needs 300x150 pixels.
    const QSize pixels(static_cast<int>(std::lround(picture.width() / drawnAt * scale * devicePixelRatio)),
                       static_cast<int>(std::lround(picture.height() / drawnAt * scale * devicePixelRatio)));
    // Same pixel count: only the ratio changes, with no resampling.
    if (picture.size() == pixels) {
        QImage shown = picture;
        shown.setDevicePixelRatio(devicePixelRatio);
        return shown;
    }
    // The width alone chooses between shrinking and enlarging.
    if (pixels.width() < picture.width()) { // fewer pixels: averaged, as bilinear sampling would skip some
        QImage shown = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        shown.setDevicePixelRatio(devicePixelRatio);
        return shown;
    }
    // More pixels: bilinear by the painter, a fraction of the time of the averaging scaler at these
    // sizes; a window being dragged to a new size resamples every picture at every frame.
    QImage shown(pixels,
                 picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (picture.hasAlphaChannel())
        shown.fill(Qt::transparent);
    {
        QImage source = picture;
        // At ratio 1 the painter takes the source's pixels one for one.
        source.setDevicePixelRatio(1);
        QPainter painter(&shown);
        // Source replaces the target's pixels rather than blending over them.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(), pixels), source);
    }
    // The ratio is set after the painter has ended, so the drawing happened in plain pixels.
    shown.setDevicePixelRatio(devicePixelRatio);
    return shown;
}

ZoomKeys::ZoomKeys(QWidget& window, bool fullScreenKey)
    : QObject(&window), window_(window), fullScreenKey_(fullScreenKey) {
    // IsRepeat below relies on the key events the watcher sees.
    HeldKeys::Watch();
    // The filter is application-wide, so a key sent to any control of the window is seen before
    // that control handles it.
    qApp->installEventFilter(this);
}

bool ZoomKeys::eventFilter(QObject* watched, QEvent* event) {
    // Keys for other windows, a message box among them, go on untouched.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != &window_)
        return QObject::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    const ZoomKey zoom = ZoomKeyOf(key);
    const bool fullScreen = fullScreenKey_ && IsFullScreenKey(key);
    if (zoom == ZoomKey::None && !fullScreen)
        return QObject::eventFilter(watched, event);
    // A repeat is swallowed without acting.
    if (HeldKeys::IsRepeat(key))
        return true; // a held key acts once
    if (fullScreen) {
        // XOR flips only the full-screen bit and keeps the rest of the state.
        window_.setWindowState(window_.windowState() ^ Qt::WindowFullScreen);
        return true;
    }
    Zoom& game = Zoom::Instance();
    // Reset goes to 1. Set emits only on a change, and every scaled window follows it.
    game.Set(zoom == ZoomKey::In ? ZoomIn(game.Value()) : zoom == ZoomKey::Out ? ZoomOut(game.Value()) : 1.0);
    return true;
}

WindowScale::WindowScale(QWidget& window, QSize base, Sizing sizing, bool fullScreenKey)
    : QObject(&window), window_(window), base_(base), sizing_(sizing) {
    new ZoomKeys(window, fullScreenKey);
    // The window's 1x size, read by PlaceAt.
    window_.setProperty(kBase, QRect(QPoint(), base));
    connect(&Zoom::Instance(), &Zoom::changed, this, &WindowScale::FollowZoom);
}

void WindowScale::Capture() {
    for (QWidget* widget : window_.findChildren<QWidget*>()) {
        if (widget->window() != &window_)
            continue; // a window of its own (a message box): laid out by itself
        widget->setProperty(kBase, widget->geometry());
        // Only fonts set on the control itself are recorded; an inherited font follows its
        // parent's scaled one.
        if (widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0)
            widget->setProperty(kBaseFont, widget->font().pixelSize());
    }
    if (sizing_ == Sizing::FollowsWindow)
        window_.setMinimumSize(base_);
    // The resize filter starts only now, so resizes during building place nothing.
    window_.installEventFilter(this);
    FollowZoom(Zoom::Instance().Value());
}

QSize WindowScale::ZoomedSize() const {
    const double zoom = Zoom::Instance().Value();
    // A base of 640x480 at 1.25 is 800x600.
    return {ZoomedLength(base_.width(), zoom), ZoomedLength(base_.height(), zoom)};
}

void WindowScale::FollowZoom(double) {
    if (sizing_ == Sizing::FollowsZoom) {
        window_.setFixedSize(ZoomedSize());
    } else {
        // A maximised or full-screen window would not take the new size, so those states are left
        // first.
        if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            window_.setWindowState(window_.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        window_.resize(ZoomedSize());
    }
    // Placed now because resizing to the same size sends no resize event.
    Apply();
}

bool WindowScale::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Resize)
        Apply();
    return QObject::eventFilter(watched, event);
}

void WindowScale::Apply() {
    const QSize size = window_.size();
    // At exactly the zoom's size the factor is the zoom itself, not a ratio of rounded lengths.
    const double factor = size == ZoomedSize()
                              ? Zoom::Instance().Value()
                              : std::min(static_cast<double>(size.width()) / base_.width(),
                                         static_cast<double>(size.height()) / base_.height());
    // Pictures redraw only on a new factor, while controls are placed on every resize because the
    // offset can move.
    const bool changed = factor != factor_;
    factor_ = factor;
    window_.setProperty(kFactor, factor);
    const QPoint offset = Offset(window_, base_, factor);
    for (QWidget* widget : window_.findChildren<QWidget*>())
        if (widget->window() == &window_)
            Place(widget, factor, offset);
    if (changed)
        emit scaled(factor);
}

} // namespace varnok
