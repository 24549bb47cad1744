#pragma once
// A wrapped label in a box of its own: a new text asks the window to lay itself out again only when
// it needs another height, not after every game (the chart's figures change with each).

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace varnok::history {

class TextBox final : public QWidget {
public:
    TextBox(QLabel* label, QWidget* parent) : QWidget(parent), label_(label) {
        label_->setParent(this);
        setSizePolicy(label_->sizePolicy());
        setMinimumSize(label_->minimumSize());
    }
    QSize sizeHint() const override { return label_->sizeHint(); }
    QSize minimumSizeHint() const override { return label_->minimumSizeHint(); }
    bool hasHeightForWidth() const override { return label_->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return label_->heightForWidth(width); }
    void SetText(const QString& text) {
        if (label_->text() == text)
            return;
        // Laid out again to see whether it still fits, unless only its digits changed (the same
        // number of them, as wide in the screens' fonts) at the same width.
        const bool same = label_->text().size() == text.size() && width() == checkedWidth_;
        label_->setText(text);
        if (same)
            return;
        checkedWidth_ = width();
        if (std::max(label_->heightForWidth(width()), label_->minimumHeight()) > height())
            updateGeometry(); // it would be cut
    }

protected:
    void resizeEvent(QResizeEvent*) override { label_->setGeometry(rect()); }

private:
    QLabel* label_;
    int checkedWidth_ = -1;
};

} // namespace varnok::history
