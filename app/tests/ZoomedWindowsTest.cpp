// The title and the results at every zoom step in both languages, and the zoom and the table's state
// kept from one run of the program to the next.
#include "app/Program.h"
#include "app/WindowChoices.h"
#include "art/TitleArt.h"
#include "i18n/Language.h"
#include "screens/ResultsDialog.h"
#include "tests/support/PressCatcher.h"
#include "tests/support/StoreFolder.h"
#include "tests/support/TextFit.h"
#include "title/TitleWindow.h"
#include "ui/DrawnPictures.h"
#include "ui/WindowScale.h"
#include "ui/ZoomSteps.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <map>
#include <memory>

namespace varnok {
namespace {

// Each visible text of the window, and whether it fits its control.
std::map<QString, bool> Fits(QWidget& window) {
    std::map<QString, bool> fits;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            // A label of one line may be shorter than its font's line, as the items are: its text
            // fits when the ink of its glyphs, drawn from the top, stays inside it.
            testing::Fit fit = testing::FitInLabel(*label, label->text());
            const QFontMetrics metrics(label->font());
            if (fit.needed.height() > fit.room.height() &&
                fit.needed.height() < metrics.lineSpacing() * 3 / 2 && (label->alignment() & Qt::AlignTop))
                fit.needed.setHeight(metrics.ascent() + metrics.tightBoundingRect(label->text()).bottom() +
                                     1);
            fits[w->objectName() + label->text()] = fit.fits();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            fits[w->objectName() + button->text()] = testing::FitInButton(*button, button->text()).fits();
    }
    return fits;
}

// At every step: the window's size, every text that fits at 1x fitting, the controls a player
// presses taking a press at their centre, and each where a screen reader is told it is.
void CheckEveryStep(QWidget& window, QSize base, const QStringList& pressable) {
    Zoom::Instance().Set(1.0);
    QCoreApplication::processEvents();
    const std::map<QString, bool> atOne = Fits(window);
    testing::PressCatcher catcher;
    for (const double step : kZoomSteps) {
        Zoom::Instance().Set(step);
        QCoreApplication::processEvents();
        const std::string at = window.objectName().toStdString() + " at " + std::to_string(step);
        EXPECT_EQ(window.size(), QSize(ZoomedLength(base.width(), step), ZoomedLength(base.height(), step)))
            << at;
        for (const auto& [text, fits] : Fits(window))
            if (const auto before = atOne.find(text); before != atOne.end() && before->second) {
                EXPECT_TRUE(fits) << text.toStdString() << ' ' << at;
            }
        qApp->installEventFilter(&catcher);
        for (const QString& name : pressable) {
            auto* w = window.findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name.toStdString();
            const QPoint centre = w->mapTo(&window, w->rect().center());
            catcher.reached = nullptr;
            QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, centre);
            QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, centre);
            EXPECT_EQ(catcher.reached, w) << name.toStdString() << ' ' << at;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->rect(),
                      QRect(w->mapToGlobal(QPoint(0, 0)), w->size()))
                << name.toStdString() << ' ' << at;
        }
        qApp->removeEventFilter(&catcher);
    }
    Zoom::Instance().Set(1.0);
}

// Guards the title and the results drawn at one zoom and pressed or read at another, and a text
// that fits at 1x spilling at some step, in both languages.
TEST(ZoomedWindows, TitleAndResultsAtEveryStep) {
    ClockRandom random{3};
    Game game{random};
    StoreFolder folder;
    for (const Language language : {Language::Japanese, Language::English}) {
        ASSERT_TRUE(UseLanguage(language));
        TitleWindow title(game, [] {});
        title.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&title));
        CheckEveryStep(title, QSize(395, 280),
                       {QStringLiteral("lbl_Menu(0)"), QStringLiteral("lbl_Menu(1)"),
                        QStringLiteral("lbl_Menu(2)"), QStringLiteral("cmd_Language"),
                        QStringLiteral("cmd_Sound"), QStringLiteral("sld_Volume")});
        ResultsDialog results(game.state, folder.Store());
        results.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
        CheckEveryStep(
            results, QSize(321, 482),
            {QStringLiteral("Command1"), QStringLiteral("Command2"), QStringLiteral("cmd_History")});
    }
    UseLanguage(Language::Japanese);
}

// Guards the title's picture shown soft at a zoom the files do not serve: at 1.5 and 2.5, once the
// worker has drawn it, the window shows the art's own drawing at that size (the lower left of the
// picture, where no control or balloon stands).
TEST(ZoomedWindows, TitlePictureDrawnAtItsPixels) {
    ClockRandom random{3};
    Game game{random};
    TitleWindow title(game, [] {});
    title.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&title));
    for (const double step : {1.5, 2.5}) {
        Zoom::Instance().Set(step);
        QCoreApplication::processEvents();
        // A paint asks for the drawing; the one after the worker is done shows it. Twice over: the
        // window may still be taking its new size at the first.
        for (int round = 0; round < 2; ++round) {
            title.grab();
            WaitForDrawnPictures();
            QCoreApplication::processEvents(); // handed over on the screens' thread
        }
        const QImage shown = title.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect left(0, ZoomedLength(130, step), ZoomedLength(150, step), ZoomedLength(110, step));
        EXPECT_EQ(shown.copy(left), art::RenderTitle(step).convertToFormat(QImage::Format_RGB32).copy(left))
            << step;
    }
    Zoom::Instance().Set(1.0);
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Guards the zoom and full screen lost between runs: Ctrl+= on the title and F11 at the table are
// in their files, and the next run opens the title at that zoom and the table full screen; a first
// start on this small screen is at 1x.
TEST(ZoomedWindows, KeptAcrossRuns) {
    StoreFolder store;
    StoreFolder config;
    const std::string folder = QFile::encodeName(config.Folder()).toStdString();
    {
        Program program(QStringLiteral(VARNOK_BIN_DIR), store.Store());
        program.RememberWindowsIn(folder);
        EXPECT_EQ(Zoom::Instance().Value(), 1.0) << "the offscreen screen is small: 1x";
        EXPECT_EQ(Read(config.Path(QStringLiteral("Vk/zoom"))), "(none)")
            << "nothing written before a choice";
        program.Start();
        QWidget* title = program.title();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
        QTest::keyClick(title, Qt::Key_Equal, Qt::ControlModifier);
        EXPECT_EQ(title->size(), QSize(494, 350));
        EXPECT_EQ(Read(config.Path(QStringLiteral("Vk/zoom"))), "1.25\n");
        emit program.title()->opponentChosen(0);
        QWidget* table = program.table();
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
        EXPECT_EQ(table->size(), QSize(963, 616));
        QTest::keyClick(table, Qt::Key_F11);
        QCoreApplication::processEvents();
        EXPECT_EQ(Read(config.Path(QStringLiteral("Vk/full-screen"))), "yes\n");
        table->close();
    }
    Zoom::Instance().Set(1.0);
    Program program(QStringLiteral(VARNOK_BIN_DIR), store.Store());
    program.RememberWindowsIn(folder);
    program.Start();
    EXPECT_EQ(program.title()->size(), QSize(494, 350));
    emit program.title()->opponentChosen(0);
    ASSERT_NE(program.table(), nullptr);
    EXPECT_TRUE(program.table()->windowState() & Qt::WindowFullScreen);
    Zoom::Instance().Set(1.0);
}

} // namespace
} // namespace varnok
