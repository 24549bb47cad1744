// One whole game in English by keys alone, in the real program's round of screens: title, table, a
// hand, the results, help, About and back to the title. On every screen, what is on show and what a
// screen reader is told holds no Japanese script but the language mark's "日本語". And in Japanese,
// the default whatever the locale says, the screens speak Japanese.
#include "app/LanguageChoice.h"
#include "app/Program.h"
#include "tests/support/HeldKey.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include <map>
#include <memory>
#include <set>

namespace varnok {
namespace {

// Hiragana, katakana, CJK punctuation and ideographs, and the full- and half-width forms.
bool HasJapanese(const QString& text) {
    static const QRegularExpression japanese(QStringLiteral(
        "[\\x{3000}-\\x{30FF}\\x{31F0}-\\x{31FF}\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{F900}-\\x{FAFF}"
        "\\x{FF00}-\\x{FFEF}]"));
    return japanese.match(text).hasMatch();
}

QString Plain(const QString& text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Everything a window shows or tells a screen reader, widget by widget.
std::map<QString, QStringList> TextsOf(QWidget* window) {
    std::map<QString, QStringList> texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        QStringList& own = texts[window->objectName() + QLatin1Char('/') + widget->objectName() +
                                 QLatin1Char(':') + QString::fromLatin1(widget->metaObject()->className())];
        if (widget->isWindow())
            own << widget->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(widget))
            own << Plain(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            own << button->text();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            own << edit->text() << edit->placeholderText();
        if (auto* page = qobject_cast<QTextEdit*>(widget))
            own << page->toPlainText();
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            own << box->title();
        own << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget))
            for (const QAccessible::Text kind :
                 {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
                own << accessible->text(kind);
    }
    return texts;
}

struct EnglishGame : ::testing::Test {
    QTemporaryDir config;
    std::unique_ptr<Program> program;
    std::set<QString> japanese; // "screen: widget: text", each once
    QStringList seen;           // the screens looked at, in order

    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        program.reset();
        UseLanguage(Language::Japanese);
    }

    void Look(const QString& screen, QWidget* window) {
        seen << screen;
        for (const auto& [widget, texts] : TextsOf(window))
            for (QString text : texts) {
                // The help's first line tells a player of either language how to switch, each in
                // their own: its Japanese half is the one other Japanese the English game shows.
                if (widget.contains(QLatin1String("/HelpBrowser:")) &&
                    text.startsWith(QLatin1String("English: press L")))
                    text = text.section(QLatin1Char('\n'), 1);
                const bool mark =
                    widget.contains(QLatin1String("/cmd_Language:")) && text == QStringLiteral("日本語");
                if (!mark && HasJapanese(text))
                    japanese.insert(screen + QStringLiteral(": ") + widget + QStringLiteral(": ") +
                                    QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')).left(120));
            }
    }
    // A key pressed where the focus is, as the window system would deliver it.
    static void Key(QWidget* window, int key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = testing::KeyTarget(window);
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString());
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString());
        QApplication::sendEvent(target, &release);
    }
    // Presses `key` on `window`; the modal screen it opens is looked at and closed with Esc.
    void KeyToModal(QWidget* window, int key, Qt::KeyboardModifiers modifiers, const QString& screen) {
        bool looked = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || looked)
                return;
            looked = true;
            Look(screen, modal);
            Key(modal, Qt::Key_Escape);
        });
        watch.start(5);
        Key(window, key, modifiers);
        watch.stop();
        EXPECT_TRUE(looked) << screen.toStdString() << " did not open";
    }
    template <typename T = QWidget> T* On(QWidget* window, const char* name) const {
        return window->findChild<T*>(QString::fromUtf8(name));
    }
};

// Guards a text or a name for screen readers left in Japanese anywhere in one whole game played in
// English by keys alone.
TEST_F(EnglishGame, NoJapaneseOnAnyScreenButTheMark) {
    ASSERT_TRUE(UseLanguage(Language::English));
    program = std::make_unique<Program>(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
    program->Start();
    QWidget* title = program->title();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(title));
    Look(QStringLiteral("title"), title);
    Look(QStringLiteral("title, NEW lit"), title); // lit from the start
    Key(title, Qt::Key_Return);
    Look(QStringLiteral("title, opponents"), title); // the first lit
    Key(title, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QWidget* table = program->table();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
    Look(QStringLiteral("table"), table);
    // Every line the opponent says is looked at, then closed with Return.
    QTimer lines;
    int linesSeen = 0;
    QObject::connect(&lines, &QTimer::timeout, [&] {
        if (program->table() && On(table, "lbl_Msg(0)")->isVisible() && !QApplication::activeModalWidget()) {
            Look(QStringLiteral("table, a line"), table);
            ++linesSeen;
            Key(table, Qt::Key_Return);
        }
    });
    lines.start(5);
    Key(table, Qt::Key_S);
    ASSERT_TRUE(On(table, "frm_Navi(0)")->isVisible());
    Look(QStringLiteral("table, stake"), table);
    Key(On(table, "txt_Bet(0)"), Qt::Key_Return);
    ASSERT_TRUE(On(table, "frm_Navi(1)")->isVisible());
    Look(QStringLiteral("table, draw"), table);
    Key(table, Qt::Key_1);
    Key(table, Qt::Key_D);
    ASSERT_TRUE(On(table, "frm_Navi(2)")->isVisible() || On(table, "frm_Navi(3)")->isVisible());
    Look(QStringLiteral("table, after the draw"), table);
    Key(table, Qt::Key_C);
    ASSERT_TRUE(On(table, "frm_Navi(4)")->isVisible());
    Look(QStringLiteral("table, showdown"), table);
    EXPECT_GT(linesSeen, 0);

    KeyToModal(table, Qt::Key_D, Qt::ControlModifier, QStringLiteral("results"));
    Key(table, Qt::Key_F1);
    QWidget* help = QApplication::activeWindow();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->inherits("varnok::HelpViewer"))
            help = window;
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->inherits("varnok::HelpViewer"));
    Look(QStringLiteral("help"), help);
    auto* page = On<QTextEdit>(help, "HelpBrowser");
    ASSERT_NE(page, nullptr);
    const QString firstLine = page->toPlainText().section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(firstLine.startsWith(QLatin1String("English: press L"))) << firstLine.toStdString();

    Key(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
    // ABOUT has no key of its own: Tab reaches it, Space presses it.
    QWidget* about = On(table, "Command4");
    for (int tabs = 0; tabs < 30 && QApplication::focusWidget() != about; ++tabs)
        Key(table, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), about);
    KeyToModal(table, Qt::Key_Space, {}, QStringLiteral("About"));

    Key(table, Qt::Key_T);
    lines.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(program->title(), nullptr);
    Look(QStringLiteral("title, back from the table"), program->title());

    EXPECT_TRUE(japanese.empty()) << "Japanese on show in English:\n"
                                  << QStringList(japanese.begin(), japanese.end()).join('\n').toStdString();
    for (const char* screen : {"title", "title, NEW lit", "title, opponents", "table", "table, a line",
                               "table, stake", "table, draw", "table, after the draw", "table, showdown",
                               "results", "help", "About", "title, back from the table"})
        EXPECT_TRUE(seen.contains(QLatin1String(screen))) << "never looked at: " << screen;
}

// Guards the table's quiet mark of a journal that cannot write keeping the language it was first
// shown in: switched to English on the title, the next table tells it in English.
TEST_F(EnglishGame, JournalMarkFollowsTheLanguage) {
    QTemporaryDir data;
    QFile blocker(data.filePath(QStringLiteral("file"))); // a file where the journal's folder would be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    program = std::make_unique<Program>(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
    program->KeepJournal(data.filePath(QStringLiteral("file/varnok/history.sqlite")).toStdString());
    program->Start();
    const auto markOnNewTable = [&]() -> QLabel* {
        QWidget* title = program->title();
        QTest::mouseClick(On(title, "lbl_Menu(0)"), Qt::LeftButton);
        QTest::mouseClick(On(title, "lbl_Menu2(0)"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!program->table())
            return nullptr;
        auto* mark = On<QLabel>(program->table(), "lbl_Journal");
        return QTest::qWaitFor(
                   [&] { return (mark = On<QLabel>(program->table(), "lbl_Journal")) && mark->isVisible(); })
                   ? mark
                   : nullptr;
    };
    QLabel* mark = markOnNewTable();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(HasJapanese(mark->text())) << mark->text().toStdString();

    Key(program->table(), Qt::Key_T);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Key(program->title(), Qt::Key_L);
    ASSERT_EQ(CurrentLanguage(), Language::English);
    mark = markOnNewTable();
    ASSERT_NE(mark, nullptr);
    for (const QString& text :
         {mark->text(), mark->toolTip(), mark->accessibleName(), mark->accessibleDescription()})
        EXPECT_FALSE(HasJapanese(text)) << text.toStdString();
}

// Guards the system's locale choosing the language: under any LANG the game starts in Japanese,
// its own texts byte for byte. Run once per locale (see CMakeLists.txt).
TEST(DefaultLanguage, JapaneseWhateverTheLocale) {
    const QTemporaryDir config;
    const QString lang = qEnvironmentVariable("LANG");
    std::printf("LANG=%s, the system locale reads as %s\n", qPrintable(lang),
                qPrintable(QLocale::system().name()));
    EXPECT_EQ(StartLanguage({}, LanguagePreferencePath(QFile::encodeName(config.path()).toStdString())),
              Language::Japanese);
    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
    Program program(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
    program.Start();
    EXPECT_EQ(program.title()->accessibleName(), QStringLiteral("Varnok タイトル画面"));
    EXPECT_EQ(program.title()->findChild<QPushButton*>(QStringLiteral("cmd_Language"))->text(),
              QStringLiteral("English"));
    EXPECT_EQ(QCoreApplication::translate("Title", "対戦相手を選んでや"),
              QStringLiteral("対戦相手を選んでや"));
    program.title()->close();
}

} // namespace
} // namespace varnok
