// A second yardstick for start-up: the bare window's label over the title screen's picture, read from
// the same built-in resources and by the same reader as the game's (ui/ScaledPicture), on the main
// thread. What the game spends beyond it is the title's other work: its widgets, fonts, marks and
// threads.
//   bench/startup.sh N build/dev/bin/bench_bare_picture
#include "ui/ScaledPicture.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>

namespace {

class Picture : public QWidget {
public:
    explicit Picture(const QImage& picture) : picture_(picture) {}

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Picture window(varnok::ReadPicture(QStringLiteral(":/art/title.png")));
    QLabel label(QStringLiteral("ゲームを始めますか？"), &window);
    label.setFont(QFont(QStringLiteral("IPAPGothic"), 12));
    label.setGeometry(0, 100, 395, 80);
    window.resize(395, 280);
    window.show();
    return app.exec();
}
