// The game's own program on whatever platform the environment gives it (a Wayland compositor, for
// the test): the application prepared and named as the game's main() does, the real title screen
// and table, and one whole game played with key events sent from inside the process (a compositor
// without a seat has no keyboard to send them from). NEW and the first opponent with the arrows and
// Return; S; every line closed with Return; a digit typed into the stake box; B; C until the
// showdown; T; END. Failures go to standard output, so that standard error holds only what the
// program and Qt say. Exit status 0 when the game was played through and the program ended by END.
// Usage: varnok-wayland-game <program folder> [seconds to hold the table on show, for a screenshot]

#include "app/Desktop.h"
#include "app/Program.h"
#include "store/SettingsStore.h"
#include "table/TableWindow.h"
#include "title/TitleWindow.h"
#include "ui/JapaneseFont.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace varnok {
namespace {

class Driver : public QObject {
public:
    Driver(Program& program, int holdSeconds) : program_(program), holdSeconds_(holdSeconds) {
        next_.setSingleShot(true);
        next_.setInterval(20);
        connect(&next_, &QTimer::timeout, this, [this] { Step(); });
    }

    // Started anew (a new timer) each time, so that it also fires inside a line's own event loop
    // that the step before is waiting in.
    void Next() { next_.start(); }
    bool Passed() const { return failures_ == 0 && ended_; }

private:
    void Fail(const char* what) {
        std::printf("FAIL: %s\n", what);
        std::fflush(stdout);
        ++failures_;
        QCoreApplication::exit(1);
    }
    static bool Shown(const QWidget* window, const char* name) {
        const auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    }
    static bool Pressable(const QWidget* window, const char* name) {
        const auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        return button && button->isVisible() && button->isEnabled();
    }
    // A key as the window system hands it over: to the window, which gives it to its focus widget.
    // (QTest::keyClick runs the event loop after each event, and the next step would run inside it.)
    static void Key(QWidget* window, Qt::Key key) {
        const QPointer<QWindow> handle = window->windowHandle();
        const bool printable = key >= Qt::Key_0 && key <= Qt::Key_Z;
        const QString text = printable               ? QString(QChar(key)).toLower()
                             : key == Qt::Key_Return ? QStringLiteral("\r")
                                                     : QString();
        // Two presses in one millisecond would share a timestamp, which the game takes for a held key's
        // repeat (as X11 sends those); a player's presses are never that close.
        QThread::msleep(2);
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
            if (handle) // the press may have closed the window
                qt_handleKeyEvent(handle, type, key, Qt::NoModifier, text);
    }

    void Step() {
        if (failures_ || ended_)
            return;
        Next(); // first: a key below may wait in a line's own event loop, in which the next step runs
        if (++steps_ > 3000)
            return Fail("the game did not get through in 3000 steps");
        // While a table is open the keys go to it, as the player's would: the title screen stays on
        // show until the table's first line has been read.
        if (TableWindow* table = program_.table())
            return table->isVisible() ? AtTable(table) : void();
        if (TitleWindow* title = program_.title(); title && title->isVisible())
            return AtTitle(title);
    }

    void AtTitle(TitleWindow* title) {
        if (!title->windowHandle() || !title->windowHandle()->isExposed())
            return;       // not on show yet
        if (tableSeen_) { // back from the table: END, the third item, one up from the lit NEW
            Key(title, Qt::Key_Up);
            Key(title, Qt::Key_Return);
            ended_ = !program_.title() || !program_.title()->isVisible();
            if (!ended_)
                Fail("END did not close the title screen");
            return;
        }
        Key(title, Qt::Key_Return); // the first item stands lit: NEW, then the first opponent
    }

    void AtTable(TableWindow* table) {
        if (!table->windowHandle() || !table->windowHandle()->isExposed())
            return;
        if (!tableSeen_) {
            tableSeen_ = true;
            if (table->windowHandle()->title() != QStringLiteral("Varnok"))
                return Fail("the table is not named Varnok");
            if (holdSeconds_ > 0) { // time for a screenshot of the table as it stands
                std::printf("holding the table for %d s\n", holdSeconds_);
                held_.start();
            }
        }
        if (held_.isValid() && !held_.hasExpired(qint64{holdSeconds_} * 1000))
            return;
        GameState& s = program_.game().state;
        if (Shown(table, "lbl_Msg(0)")) {
            Key(table, Qt::Key_Return);
        } else if (Pressable(table, "cmd_Start(0)")) {
            if (!started_) {
                started_ = true;
                Key(table, Qt::Key_S);
            } else { // the game is over: it was counted, then TITLE
                if (s.WinCount[1] + s.LostCount[1] + s.DrawCount[1] != 1)
                    return Fail("the showdown was not counted");
                Key(table, Qt::Key_T);
            }
        } else if (Pressable(table, "cmd_Bet(0)")) {
            // A key in the stake box first: the text field takes it, input method and all.
            if (auto* box = table->findChild<QLineEdit*>(QStringLiteral("txt_Bet(0)")); box && !typed_) {
                typed_ = true;
                box->setFocus();
                Key(table, Qt::Key_End);
                Key(table, Qt::Key_0);
                Key(table, Qt::Key_Backspace);
            }
            Key(table, Qt::Key_B);
        } else if (Pressable(table, "cmd_Call(1)") || Pressable(table, "cmd_Call(2)") ||
                   Pressable(table, "cmd_Call(3)")) {
            Key(table, Qt::Key_C);
        }
    }

    Program& program_;
    int holdSeconds_;
    int steps_ = 0;
    int failures_ = 0;
    bool tableSeen_ = false;
    bool started_ = false;
    bool typed_ = false;
    bool ended_ = false;
    QElapsedTimer held_;
    QTimer next_;
};

} // namespace
} // namespace varnok

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::printf("usage: varnok-wayland-game <program folder> [hold seconds]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // a line at a time, whatever ends the program
    varnok::PrepareDesktopPlatform();
    QApplication app(argc, argv);
    varnok::NameApplication();
    varnok::InstallJapaneseFont();
    QApplication::setFont(varnok::ScreenFont(9, false));
    if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
        std::printf("FAIL: the platform is %s, not wayland\n", qPrintable(QGuiApplication::platformName()));
        return 1;
    }
    varnok::Program program(QString::fromLocal8Bit(argv[1]), varnok::SettingsStore());
    varnok::Driver driver(program, argc > 2 ? std::atoi(argv[2]) : 0);
    program.Start();
    driver.Next();
    const int status = app.exec();
    if (status != 0 || !driver.Passed()) {
        std::printf("FAIL: the game was not played through to END (status %d)\n", status);
        return 1;
    }
    std::printf("1 passed, 0 failed\n");
    return 0;
}
