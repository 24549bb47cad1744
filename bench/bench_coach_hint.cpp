// HINT from the key to the advice on screen, the key sent through the X server as a keyboard would
// (xdotool, by the XTEST extension) to the real table window on the xcb platform. The clock starts
// when the key reaches the window and stops when the advice label has painted its text. Each game
// opens the Bet, Draw and a later panel; in each the key comes either the moment the panel opens (the
// whole calculation is waited for) or after a player's pause of a second (the advice was worked out
// as the panel opened, since H was pressed before in this run). Medians of each: to the first advice
// on screen (at once, a first answer from a share of the deals) and to the whole one.
// Run: scripts/with_xserver.sh 1280x1024x24 build/release/bin/bench_coach_hint [games]
#include "core/Game.h"
#include "table/TableCoach.h"
#include "table/TableWindow.h"
#include "ui/JapaneseFont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace varnok;

// Notes when the key H reaches the table window and when the advice label paints.
class Watch : public QObject {
public:
    QElapsedTimer clock;
    qint64 keyAt = -1;
    qint64 paintedAt = -1;      // the first advice painted
    qint64 wholePaintedAt = -1; // the whole advice painted
    bool adviceOnShow = false;
    bool wholeOnShow = false;
    QLabel* advice = nullptr;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && keyAt < 0 && event->spontaneous() &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_H)
            keyAt = clock.nsecsElapsed();
        if (event->type() == QEvent::Paint && receiver == advice && adviceOnShow && paintedAt < 0)
            paintedAt = clock.nsecsElapsed();
        if (event->type() == QEvent::Paint && receiver == advice && wholeOnShow && wholePaintedAt < 0)
            wholePaintedAt = clock.nsecsElapsed();
        return false;
    }
};

struct Bench {
    Bench() : game(random) {
        game.state.Money = 1000;
        window = std::make_unique<TableWindow>(game, QCoreApplication::applicationDirPath());
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowExposed(window.get()))
            std::fprintf(stderr, "the table window was never shown\n");
        window->flow().Load();
        watch.advice = window->findChild<QLabel*>(QStringLiteral("lbl_Coach"));
        watch.clock.start();
        qApp->installEventFilter(&watch);
        QObject::connect(&dismisser, &QTimer::timeout, [this] {
            if (window->findChild<QWidget*>(QStringLiteral("lbl_Msg(0)"))->isVisible())
                QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(50, 160));
        });
        QObject::connect(&window->coach(), &TableCoach::adviceShown, [this] {
            watch.adviceOnShow = true;
            watch.wholeOnShow = !window->coach().ShowingFirstAnswer();
        });
    }

    // Sends H through the X server; the milliseconds from its arrival to the first advice painted and
    // to the whole advice painted.
    std::pair<double, double> KeyToAdvice() {
        watch.keyAt = watch.paintedAt = watch.wholePaintedAt = -1;
        watch.adviceOnShow = watch.wholeOnShow = false;
        const std::string window_id = std::to_string(window->winId());
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                                                      QString::fromStdString(window_id)});
        QProcess::startDetached(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("h")});
        QElapsedTimer limit;
        limit.start();
        while (watch.wholePaintedAt < 0 && limit.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const double first = static_cast<double>(watch.paintedAt - watch.keyAt) / 1e6;
        const double whole = static_cast<double>(watch.wholePaintedAt - watch.keyAt) / 1e6;
        window->coach().Ask(); // away again
        return {first, whole};
    }

    ClockRandom random{20261213};
    Game game;
    std::unique_ptr<TableWindow> window;
    Watch watch;
    QTimer dismisser;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    InstallJapaneseFont();
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    Bench bench;
    Controller& flow = bench.window->flow();
    std::map<std::string, std::vector<double>> times;
    auto panel = [&](const char* name, bool pause) {
        if (pause)
            QTest::qWait(1000);
        const auto [first, whole] = bench.KeyToAdvice();
        const std::string when = std::string(name) + (pause ? " after a pause" : " at once");
        times[when + ", first"].push_back(first);
        times[when + ", whole"].push_back(whole);
    };
    for (int g = 0; g < 2 * games; ++g) {
        const bool pause = g % 2 == 1; // the two ways alternate, game by game
        if (bench.game.state.Money < 100)
            bench.game.state.Money = 1000;
        bench.dismisser.start(1);
        flow.Start();
        bench.dismisser.stop();
        panel("bet", pause);
        flow.Bet();
        panel("draw", pause);
        bench.dismisser.start(1);
        flow.Call(Panel::Draw);
        bench.dismisser.stop();
        panel("later", pause);
        bench.dismisser.start(1);
        flow.Call(*flow.VisiblePanel());
        bench.dismisser.stop();
    }
    for (const auto& [name, list] : times)
        std::printf("%-29s median %7.1f ms  (%zu presses; min %.1f, max %.1f)\n", name.c_str(), Median(list),
                    list.size(), *std::min_element(list.begin(), list.end()),
                    *std::max_element(list.begin(), list.end()));
    return 0;
}
