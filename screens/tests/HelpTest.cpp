// HELP: the exact-name check and the viewer, and the help file the build puts beside the program.
#include "tests/support/StoreFolder.h"

#include "core/HandNames.h"
#include "opponents/Roster.h"
#include "screens/Help.h"
#include "tests/support/FocusRing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

struct HelpCase {
    const char* name;
    std::vector<QString> files;   // created in the program folder, each holding its own name
    std::vector<QString> folders; // created as folders
    bool opens;
};

void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpLookup : public testing::TestWithParam<HelpCase> {};

QString Page(const QString& text) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><p>%1</p></body></html>")
        .arg(text);
}

bool AnyHelpViewerOpen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<varnok::HelpViewer*>(w) && w->isVisible())
            return true;
    return false;
}

struct Anchors {
    std::set<QString> names; // anchors a link can lead to
    std::set<QString> links; // in-page link targets
};

Anchors AnchorsOf(const QTextDocument& document) {
    Anchors anchors;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames())
                anchors.names.insert(name);
            if (format.anchorHref().startsWith(QLatin1Char('#')))
                anchors.links.insert(format.anchorHref().mid(1));
        }
    }
    return anchors;
}

} // namespace

// Guards against opening a help file whose name differs in letter case, a folder, or nothing at all;
// and against not opening the right one at its contents.
TEST_P(HelpLookup, OpensOnlyAFileNamedExactlyVkHlp) {
    const HelpCase& c = GetParam();
    const StoreFolder program;
    for (const QString& file : c.files)
        program.Write(file, Page(QStringLiteral("本文 ") + file).toUtf8());
    for (const QString& folder : c.folders)
        ASSERT_TRUE(QDir().mkpath(program.Path(folder)));

    QWidget table;
    varnok::HelpViewer* viewer = varnok::OpenHelp(&table, program.Folder());
    EXPECT_EQ(viewer != nullptr, c.opens);
    EXPECT_EQ(AnyHelpViewerOpen(), c.opens);
    if (!viewer)
        return;
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Varnok ヘルプ"));
    EXPECT_EQ(viewer->Browser()->toPlainText(), QStringLiteral("本文 vk.hlp"));
    EXPECT_EQ(viewer->Browser()->verticalScrollBar()->value(), 0);
    viewer->close();
}

INSTANTIATE_TEST_SUITE_P(Help, HelpLookup,
                         testing::Values(HelpCase{"Missing", {}, {}, false},
                                         HelpCase{"UpperCase", {"VK.HLP"}, {}, false},
                                         HelpCase{"MixedCase", {"Vk.hlp"}, {}, false},
                                         HelpCase{"OtherName", {"vk.hlp.txt", "vkhlp"}, {}, false},
                                         HelpCase{"Folder", {}, {"vk.hlp"}, false},
                                         HelpCase{"Exact", {"vk.hlp"}, {}, true},
                                         HelpCase{"ExactBesideUpperCase", {"VK.HLP", "vk.hlp"}, {}, true}),
                         [](const testing::TestParamInfo<HelpCase>& test) { return test.param.name; });

// Guards against HELP opening a second viewer, or showing the file as first read after it changed.
TEST(Help, SecondHelpReusesTheViewerAndReadsTheFileAfresh) {
    const StoreFolder program;
    const QString folder = program.Folder();
    program.Write(QStringLiteral("vk.hlp"), Page(QStringLiteral("一回目")).toUtf8());
    QWidget table;
    varnok::HelpViewer* first = varnok::OpenHelp(&table, folder);
    ASSERT_NE(first, nullptr);
    program.Write(QStringLiteral("vk.hlp"), Page(QStringLiteral("二回目")).toUtf8());
    varnok::HelpViewer* second = varnok::OpenHelp(&table, folder);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Browser()->toPlainText(), QStringLiteral("二回目"));
    EXPECT_EQ(table.findChildren<varnok::HelpViewer*>().size(), 1);
}

// Guards against the build not putting the help beside the program, a contents link that leads
// nowhere, or a hand or an opponent that the help forgets.
TEST(Help, ShippedHelpOpensBesideTheProgramWithWorkingContents) {
    QWidget table;
    varnok::HelpViewer* viewer = varnok::OpenHelp(&table, QCoreApplication::applicationDirPath());
    ASSERT_NE(viewer, nullptr) << "no vk.hlp in " << QCoreApplication::applicationDirPath().toStdString();
    const QTextDocument& document = *viewer->Browser()->document();

    const Anchors anchors = AnchorsOf(document);
    EXPECT_GE(anchors.links.size(), 6u);
    for (const QString& link : anchors.links)
        EXPECT_TRUE(anchors.names.count(link)) << "link to missing #" << link.toStdString();

    const QString text = document.toPlainText();
    for (int code = 1; code <= 9; ++code) {
        const std::string_view name = varnok::HandName(code);
        EXPECT_TRUE(text.contains(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))))
            << name;
    }
    for (const varnok::OpponentProfile& who : varnok::kRoster)
        EXPECT_TRUE(
            text.contains(QString::fromUtf8(who.name.data(), static_cast<qsizetype>(who.name.size()))))
            << who.name;
    for (const char* word :
         {"START", "BET", "DRAW", "CALL", "RAISE", "FAULT", "SAVE", "LOAD", "DATA", "CLEAR"})
        EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
    EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << "not read as UTF-8";
    viewer->close();
}

// Guards help that opened with the focus on an unnamed viewport, and a link reached with Tab shown
// by a pale selection: the focus is on the text, named, and a link taken with Tab stands out at
// 3:1 and more against the page, over the whole height of its line.
TEST(Help, OpensWithTheFocusOnItsTextAndShowsTheLinkReached) {
    QWidget table;
    table.show();
    varnok::HelpViewer* viewer = varnok::OpenHelp(&table, QCoreApplication::applicationDirPath());
    ASSERT_NE(viewer, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    QTextBrowser* browser = viewer->Browser();
    EXPECT_EQ(QApplication::focusWidget(), browser);
    EXPECT_EQ(browser->accessibleName(), QStringLiteral("ヘルプ"));
    const QImage before = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTest::keyClick(browser, Qt::Key_Tab);
    QTextCursor link = browser->textCursor();
    ASSERT_TRUE(link.hasSelection()) << "Tab reached no link";
    const QImage after = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    link.setPosition(link.selectionStart());
    const QPoint start = browser->cursorRect(link).topLeft();
    link.setPosition(browser->textCursor().selectionEnd());
    const QRect around = QRect(start, browser->cursorRect(link).bottomRight()).adjusted(-6, -5, 6, 5);
    EXPECT_GE(varnok::testing::RingWidth(before, after, around), 2);
    viewer->close();
}
