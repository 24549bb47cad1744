// The yardstick of bench/sound_latency.sh: a bare window that plays the card's sound through the
// game's own client when 1 is pressed, and nothing else.
// Usage: bench_sound_bare <folder holding the sounds>
#include "app/PulseSound.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(varnok::PulseSound& sound) : sound_(sound) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_1)
            sound_.Play(varnok::sound::Cue::CardUp);
    }

private:
    varnok::PulseSound& sound_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    varnok::PulseSound sound(argv[1], {});
    sound.Start();
    BareWindow window(sound);
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(200, 100);
    window.show();
    return app.exec();
}
