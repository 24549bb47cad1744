// Every English text of the results screen, the store's notices, ABOUT and the missing-files message,
// walked through the control that shows it at that control's font, size and wrapping, with the widest
// figures it can hold. A text that does not fit fails; the Japanese texts, which cannot change, are
// only reported. A message of these contexts that no check shows fails too, so that none skips it.
#include "BoxWatcher.h"

#include "i18n/Language.h"
#include "opponents/Roster.h"
#include "screens/About.h"
#include "screens/ResultsDialog.h"
#include "screens/StoreMessages.h"
#include "tests/support/JapaneseFontEnvironment.h"
#include "tests/support/StoreFolder.h"
#include "tests/support/TextFit.h"
#include "tests/support/TranslationFile.h"
#include "ui/JapaneseFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <sys/stat.h>
#include <vector>

namespace {

const auto* const kFont = ::testing::AddGlobalTestEnvironment(new varnok::JapaneseFontEnvironment);

using varnok::Language;
using varnok::testing::ExpectFit;
using varnok::testing::Fit;

struct Message {
    QString source;
    QString english;
};

// The messages of one context as the translation file holds them.
std::vector<Message> MessagesOf(const QString& context) {
    std::vector<Message> messages;
    for (const auto& message : varnok::testing::ReadTranslations(QStringLiteral(VARNOK_TS_FILE)))
        if (message.context == context)
            messages.push_back({message.source, message.translation});
    EXPECT_FALSE(messages.empty()) << context.toStdString();
    return messages;
}

// The pieces of a text between its placeholders, each of which a shown text must hold.
QStringList Pieces(const QString& text) {
    QStringList pieces = text.split(QRegularExpression(QStringLiteral("%\\d")));
    pieces.removeAll(QString());
    return pieces;
}

// The whole of a text with its placeholders standing for anything.
bool Matches(const QString& pattern, const QString& shown) {
    QStringList pieces = pattern.split(QRegularExpression(QStringLiteral("%\\d")));
    for (QString& piece : pieces)
        piece = QRegularExpression::escape(piece);
    const QString expression = pieces.join(QStringLiteral(".*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::DotMatchesEverythingOption)
        .match(shown)
        .hasMatch();
}

// Saves a picture of `widget` when VARNOK_SHOTS names a folder (looked at by hand).
void Shot(QWidget& widget, Language language, const char* name) {
    const QByteArray folder = qgetenv("VARNOK_SHOTS");
    if (!folder.isEmpty())
        widget.grab().save(
            QStringLiteral("%1/%2_%3.png")
                .arg(QString::fromLocal8Bit(folder), QLatin1String(name),
                     language == Language::English ? QStringLiteral("en") : QStringLiteral("ja")));
}

// A label of one line drawn lower than its font's line spacing (the results screen's are 16 pixels
// for a 16-pixel font) holds a text that takes one line and fits its width, as the Japanese does.
Fit OneLine(const QLabel& label, const QString& text) {
    Fit fit = varnok::testing::FitInLabel(label, text);
    if (!label.wordWrap() && fit.needed.height() < 2 * label.fontMetrics().lineSpacing())
        fit.needed.setHeight(std::min(fit.needed.height(), fit.room.height()));
    return fit;
}

class InLanguage : public testing::TestWithParam<Language> {
protected:
    void SetUp() override {
        QApplication::setFont(varnok::ScreenFont(9, false)); // as the program sets it for every box
        ASSERT_TRUE(varnok::UseLanguage(GetParam()));
    }
    void TearDown() override { varnok::UseLanguage(Language::Japanese); }
};

std::string LanguageName(const testing::TestParamInfo<Language>& info) {
    return info.param == Language::English ? "English" : "Japanese";
}

// The results screen with the widest counts: every caption and figure whole in its label, the
// frames' titles within their frames.
TEST_P(InLanguage, ResultsScreenShowsEveryTextWhole) {
    const StoreFolder folder;
    varnok::GameState s;
    for (std::size_t i = 1; i <= 3; ++i)
        s.WinCount[i] = s.LostCount[i] = s.DrawCount[i] = std::numeric_limits<varnok::Counter>::max();
    for (std::size_t j = 1; j <= 9; ++j)
        s.YakuCount[j] = std::numeric_limits<varnok::Counter>::max();
    varnok::ResultsDialog data(s, folder.Store());
    data.ShowData();
    data.show();

    QStringList shown{data.windowTitle()};
    for (const QLabel* label : data.findChildren<QLabel*>()) {
        // The counts are figures in any language, shrunk to fit by the screen itself.
        if (label->text().isEmpty() || label->objectName().startsWith(QLatin1String("lbl_cnt_"))) {
            shown << label->accessibleName();
            continue;
        }
        ExpectFit(GetParam() == Language::English, label->text(), OneLine(*label, label->text()));
        shown << label->text() << label->accessibleName();
    }
    for (const QGroupBox* frame : data.findChildren<QGroupBox*>()) {
        // The title stands on the top border from 7 pixels in, with 2 pixels on either side.
        const QRect room(0, 0, frame->width() - 2 * (7 + 2), frame->fontMetrics().height() + 1);
        ExpectFit(GetParam() == Language::English, frame->title(),
                  varnok::testing::FitInBox(frame->font(), room, Qt::AlignLeft, frame->title()));
        shown << frame->title() << frame->accessibleName();
    }
    for (const QAbstractButton* button : data.findChildren<QAbstractButton*>()) {
        ExpectFit(GetParam() == Language::English, button->text(),
                  varnok::testing::FitInButton(*button, button->text()));
        shown << button->accessibleDescription(); // what it does, said to a screen reader
    }

    Shot(data, GetParam(), "results");
    if (GetParam() != Language::English)
        return;
    for (const Message& m : MessagesOf(QStringLiteral("Results"))) {
        const bool found = std::any_of(shown.begin(), shown.end(),
                                       [&](const QString& text) { return Matches(m.english, text); });
        EXPECT_TRUE(found) << "no control of the results screen shows \"" << m.english.toStdString() << '"';
    }
}

// A message box's text in its label, as the box lays it out.
Fit FitInMessageBox(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Varnok"), text, QMessageBox::Ok);
    box.show();
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    EXPECT_NE(label, nullptr);
    return label ? varnok::testing::FitInLabel(*label, text) : Fit{};
}

// Every text the store's notices can put together: each kind of notice, and every step and reason
// of a failure, with the largest money and game counts another game's record can hold.
QStringList AllNoticeTexts() {
    const QString file = QStringLiteral("/home/player/.config/Vk/Vk.ini");
    QStringList texts;
    std::vector<varnok::FileFailure> failures;
    for (const auto step :
         {varnok::FileStep::Read, varnok::FileStep::Create, varnok::FileStep::Write, varnok::FileStep::Sync,
          varnok::FileStep::Close, varnok::FileStep::ReadBack, varnok::FileStep::Compare,
          varnok::FileStep::Rename, varnok::FileStep::Keep, varnok::FileStep::SyncFolder,
          varnok::FileStep::Lock, varnok::FileStep::MakeFolder})
        for (const int error : {0, ENOSPC, EFBIG, EACCES, EROFS, EIO, EISDIR, ENOENT, EWOULDBLOCK}) {
            failures.push_back({step, error});
            // A file or folder at fault other than the record is named, a long one here.
            failures.push_back({step, error, 0, "/home/player/.local/share/varnok/Vk.ini.lock"});
        }
    for (const mode_t kind : {S_IFIFO, S_IFCHR, S_IFSOCK, S_IFLNK}) {
        varnok::FileFailure odd{varnok::FileStep::Read, 0};
        odd.kind = kind;
        failures.push_back(odd);
    }
    for (const bool clearing : {false, true})
        for (const bool keptAs : {false, true})
            for (const bool previousNotKept : {false, true}) {
                varnok::StoreNotice n(file);
                n.damaged = n.unreadable = n.notSaved = n.oversize = n.changedElsewhere = true;
                n.clearing = clearing;
                n.previousNotKept = previousNotKept;
                n.unusableKeys = QStringList{QStringLiteral("Money"), QStringLiteral("Yaku_9")};
                n.miscasedKeys = QStringList{QStringLiteral("money"), QStringLiteral("WIN_1")};
                if (keptAs)
                    n.keptAs = file + QStringLiteral(".damaged.2026-12-31T23-59-59");
                n.otherMoney = std::numeric_limits<varnok::Amount>::min();
                n.otherGames = std::numeric_limits<varnok::Counter>::max();
                // Every failure once; the other kinds of notice with the first.
                const bool first = !clearing && !keptAs && !previousNotKept;
                for (std::size_t f = 0; f < (first ? failures.size() : 1); ++f) {
                    n.failure = failures[f];
                    texts << varnok::DamagedText(n) << varnok::UnreadableText(n) << varnok::NotSavedText(n);
                    // The same told after a load, where nothing was written.
                    n.notSaved = false;
                    texts << varnok::DamagedText(n) << varnok::UnreadableText(n);
                    n.notSaved = true;
                }
                n.keptOnSave = !keptAs;
                n.keptPrevious =
                    QStringLiteral("/home/player/.local/share/varnok/Vk.ini.prev-20261231-235959-999");
                texts << varnok::DamagedText(n) << varnok::TrimmedText(n) << varnok::KeptPreviousText(n);
                n.keptOnSave = false;
                texts << varnok::MiscasedText(n) << varnok::ChangedElsewhereText(n);
            }
    texts.removeDuplicates();
    return texts;
}

// The store's notices: boxes that grow with their text, so every text must show whole in the box's
// label, and the question's buttons hold their captions.
TEST_P(InLanguage, StoreNoticesShowWholeInTheirBoxes) {
    QStringList shown = AllNoticeTexts();
    for (const QString& text : shown)
        ExpectFit(GetParam() == Language::English, text, FitInMessageBox(text));

    // The question over another game's record, answered by its first button, which replaces.
    const BoxWatcher watcher;
    int writes = 0;
    varnok::WriteAndTell(nullptr, [&](varnok::WriteMode) {
        varnok::StoreNotice n(QStringLiteral("/tmp/Vk.ini"));
        n.changedElsewhere = ++writes == 1;
        return n;
    });
    ASSERT_FALSE(watcher.Seen().empty());
    QMessageBox box(QMessageBox::Question, QStringLiteral("Varnok"), watcher.Seen()[0].text);
    for (const QString& caption : watcher.Seen()[0].buttons) {
        box.addButton(caption, QMessageBox::AcceptRole);
        shown << caption;
    }
    box.show();
    Shot(box, GetParam(), "store_question");
    QMessageBox notice(QMessageBox::Warning, QStringLiteral("Varnok"), shown[0], QMessageBox::Ok);
    notice.show();
    Shot(notice, GetParam(), "store_notice");
    for (const QAbstractButton* button : box.buttons())
        ExpectFit(GetParam() == Language::English, button->text(),
                  varnok::testing::FitInButton(*button, button->text()));

    if (GetParam() != Language::English)
        return;
    for (const Message& m : MessagesOf(QStringLiteral("StoreMessages")))
        for (const QString& piece : Pieces(m.english)) {
            const bool found = std::any_of(shown.begin(), shown.end(),
                                           [&](const QString& text) { return text.contains(piece); });
            EXPECT_TRUE(found) << "no notice shows \"" << piece.toStdString() << "\" of \""
                               << m.english.toStdString() << '"';
        }
}

// ABOUT's box: its title is the one text, and a window's title bar is no fixed place; the box
// must carry it. The missing-files message is a box too, filled here with eight long names.
TEST_P(InLanguage, AboutAndTheMissingFilesMessageShowWhole) {
    const BoxWatcher watcher;
    varnok::ShowAbout(nullptr);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    const QString title = watcher.Seen()[0].title;
    QStringList files;
    for (int k = 0; k < 8; ++k)
        files << QStringLiteral("/usr/share/games/varnok/Dat/%1_4.dat").arg(k + 10);
    const QString list = files.join(QLatin1Char('\n'));

    if (GetParam() != Language::English)
        return;
    for (const Message& m : MessagesOf(QStringLiteral("About")))
        EXPECT_EQ(title, m.english);
    for (const Message& m : MessagesOf(QStringLiteral("Program"))) {
        const QString text =
            m.english.contains(QLatin1String("%2"))
                ? m.english.arg(QStringLiteral("/usr/share/games/varnok\n/usr/local/share/games/varnok"),
                                list)
                : m.english.arg(std::numeric_limits<int>::max());
        ExpectFit(GetParam() == Language::English, text, FitInMessageBox(text));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnok"), text, QMessageBox::Ok);
        box.show();
        Shot(box, GetParam(), m.english.contains(QLatin1String("%2")) ? "missing_files" : "missing_more");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, InLanguage, testing::Values(Language::Japanese, Language::English),
                         LanguageName);

// The names on the results screen are the roster's own.
TEST(EnglishFit, ResultsNamesAreTheRostersNames) {
    QStringList names;
    for (const auto& who : varnok::kRoster)
        names << QString::fromUtf8(who.name.data(), static_cast<qsizetype>(who.name.size()));
    QStringList sources;
    for (const Message& m : MessagesOf(QStringLiteral("Results")))
        sources << m.source;
    for (const QString& name : names)
        EXPECT_TRUE(sources.contains(name)) << name.toStdString();
}

} // namespace

namespace {

// An open results screen follows the language: its captions, its title and what a screen reader
// hears of a count, and back again.
TEST(EnglishFit, OpenResultsScreenFollowsTheLanguage) {
    const StoreFolder folder;
    varnok::GameState s;
    s.WinCount[1] = 3;
    varnok::ResultsDialog data(s, folder.Store());
    data.ShowData();
    data.show();
    struct Seen {
        Language language;
        QString title, frame, name, spoken;
    };
    for (const Seen& c : {Seen{Language::English, "Results", "Wins and losses", "Miruha", "Miruha, wins: 3"},
                          Seen{Language::Japanese, "対戦結果", "勝敗", "ミルハ", "ミルハ 勝ち 3"}}) {
        ASSERT_TRUE(varnok::UseLanguage(c.language));
        QApplication::processEvents();
        EXPECT_EQ(data.windowTitle(), c.title);
        EXPECT_EQ(data.findChild<QGroupBox*>(QStringLiteral("frm_Data1"))->title(), c.frame);
        EXPECT_EQ(data.findChild<QGroupBox*>(QStringLiteral("frm_Data1"))->accessibleName(), c.frame);
        const auto labels = data.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == c.name; }))
            << c.name.toStdString();
        EXPECT_EQ(data.findChild<QLabel*>(QStringLiteral("lbl_cnt_Win(0)"))->accessibleName(), c.spoken);
    }
}

} // namespace
