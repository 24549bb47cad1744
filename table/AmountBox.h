#pragma once
// A money amount or a stake: yellow digits on black inside a single black border. A plain framed
// label would draw its border in the yellow of its text.

#include <QLabel>

namespace varnok {

class AmountBox : public QLabel {
public:
    explicit AmountBox(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace varnok
