#pragma once
// Answers the message boxes that open while it lives: remembers what each showed, then presses its
// first button, so that a test can go through code that waits on a modal box.

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <vector>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

class BoxWatcher : public QObject {
public:
    BoxWatcher();
    const std::vector<SeenBox>& Seen() const { return seen_; }

private:
    void Poll();

    QTimer timer_;
    std::vector<SeenBox> seen_;
};
