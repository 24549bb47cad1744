// ABOUT: the version text and its box; and Escape on the program's boxes and dialogs.
#include "BoxWatcher.h"

#include "screens/About.h"

#include "tests/support/StoreFolder.h"

#include "screens/Help.h"
#include "screens/StoreMessages.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Guards against a separator between minor and revision, or the numbers in the wrong order.
TEST(About, TextPutsMinorAndRevisionSideBySide) {
    struct Case {
        int majorNumber, minorNumber, revision;
        const char* text;
    };
    for (const Case& c : {Case{1, 0, 0, "Varnok Ver.1.00"}, Case{1, 2, 3, "Varnok Ver.1.23"},
                          Case{2, 10, 5, "Varnok Ver.2.105"}, Case{0, 0, 12, "Varnok Ver.0.012"}})
        EXPECT_EQ(varnok::AboutText(c.majorNumber, c.minorNumber, c.revision).toStdString(), c.text);
}

// Guards against the version being kept in a second place that drifts from the project's.
TEST(About, VersionIsTheProjectVersion) {
    const varnok::Version v = varnok::ProgramVersion();
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(v.majorNumber).arg(v.minorNumber).arg(v.revision),
              QStringLiteral(VARNOK_PROJECT_VERSION));
}

// Guards against a box with another title, an icon, more buttons, or a text not from the version.
TEST(About, BoxShowsTheVersionWithOneOkButtonAndNoIcon) {
    const BoxWatcher watcher;
    varnok::ShowAbout(nullptr);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    const SeenBox& box = watcher.Seen()[0];
    EXPECT_EQ(box.title, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    const varnok::Version v = varnok::ProgramVersion();
    EXPECT_EQ(box.text, varnok::AboutText(v.majorNumber, v.minorNumber, v.revision));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    ASSERT_EQ(box.buttons.size(), 1);
    EXPECT_EQ(QString(box.buttons[0]).remove(QLatin1Char('&')), QStringLiteral("OK"));
}

// Guards a message box or the help that Escape leaves open: the version box, a store warning and
// the help window each close with Escape.
TEST(Dialogs, EscapeClosesBoxesAndTheHelp) {
    int closed = 0;
    const auto escapeSoon = [&closed] {
        QTimer::singleShot(30, [&closed] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                QTest::keyClick(box, Qt::Key_Escape);
                closed += !box->isVisible();
            }
        });
    };
    escapeSoon();
    varnok::ShowAbout(nullptr);
    varnok::StoreNotice notice(QStringLiteral("/nowhere/Vk.ini"));
    notice.notSaved = true;
    escapeSoon();
    varnok::ShowStoreNotice(nullptr, notice);
    EXPECT_EQ(closed, 2);

    const StoreFolder program;
    program.Write(QStringLiteral("vk.hlp"), QByteArray("<html><body>help</body></html>"));
    QWidget owner;
    varnok::HelpViewer* help = varnok::OpenHelp(&owner, program.Folder());
    ASSERT_NE(help, nullptr);
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}
