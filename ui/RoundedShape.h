#pragma once
// A white filled rounded rectangle behind a balloon or a hint. It takes no clicks: they fall
// through to the screen beneath, as on the bare table.

#include <QWidget>

namespace varnok {

class RoundedShape : public QWidget {
public:
    explicit RoundedShape(QWidget* parent, int radius = 12);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int radius_;
};

} // namespace varnok
