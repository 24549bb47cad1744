#pragma once
// A wrapped label in a box of its own: a new text asks the window to lay itself out again only when
// it needs another height, not after every game (the chart's figures change with each).

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace varnok::history {

class TextBox final : public QWidget {
public:
    TextBox(QLabel* label, QWidget* parent) : QWidget(parent), label_(label) {
        label_->setParent(this);
        setSizePolicy(label_->sizePolicy());
        setMinimumSize(label_->minimumSize());
        // Its own background, the window's cloth that shows through the frame: a new text paints the
        // box, not the frame beneath it as well.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QSize sizeHint() const override { return label_->sizeHint(); }
    QSize minimumSizeHint() const override { return label_->minimumSizeHint(); }
    bool hasHeightForWidth() const override { return label_->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return label_->heightForWidth(width); }
    void SetText(const QString& text) {
        if (label_->text() == text)
            return;
        // Laid out at once at its width (which its painting needs anyway: laid out while painting,
        // it would ask to be painted a second time) to see whether it still fits.
        label_->setText(text);
        if (std::max(label_->heightForWidth(width()), label_->minimumHeight()) > height())
            updateGeometry(); // it would be cut
    }

protected:
    void resizeEvent(QResizeEvent*) override { label_->setGeometry(rect()); }
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).fillRect(event->rect(), window()->palette().color(QPalette::Window));
    }

private:
    QLabel* label_;
};

} // namespace varnok::history
