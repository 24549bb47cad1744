// HELP in both languages: which page the viewer opens in each, the viewer's own texts as the language
// changes, the shipped pages side by side, and the English texts of the viewer against its controls.
#include "tests/support/StoreFolder.h"

#include "core/HandNames.h"
#include "i18n/Language.h"
#include "opponents/Roster.h"
#include "screens/Help.h"
#include "tests/support/TextFit.h"
#include "tests/support/TranslationFile.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace {

using varnok::Language;

const QString kSwitchLine = QStringLiteral("English: press L on the title screen (or click “English”). / "
                                           "日本語：タイトル画面で L キーを押すか「日本語」をクリック。");

QString Page(const QString& text) {
    return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><p>%1</p></body></html>")
        .arg(text);
}

// Every test leaves the screens in Japanese, as the next one expects them.
class HelpLanguage : public testing::Test {
protected:
    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        Use(Language::Japanese);
    }
    // Switches, and lets the windows see the change as they would between two events.
    static void Use(Language language) {
        ASSERT_TRUE(varnok::UseLanguage(language));
        QCoreApplication::sendPostedEvents();
    }
};

struct PageCase {
    const char* name;
    Language language;
    std::vector<QString> files;   // created in the program folder, each holding its own name
    std::vector<QString> folders; // created as folders
    QString opened;               // the page read, or empty for none
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpPageChoice : public HelpLanguage, public testing::WithParamInterface<PageCase> {};

// Guards English players shown the Japanese page while the English one is there, Japanese players shown
// the English page, HELP doing nothing in English where only vk.hlp lies, and the English page found
// by a name that differs from vk_en.hlp in letter case or belongs to a folder.
TEST_P(HelpPageChoice, OpensThePageOfTheLanguageOrFallsBackToVkHlp) {
    const PageCase& c = GetParam();
    const StoreFolder program;
    for (const QString& file : c.files)
        program.Write(file, Page(QStringLiteral("本文 ") + file).toUtf8());
    for (const QString& folder : c.folders)
        ASSERT_TRUE(QDir().mkpath(program.Path(folder)));
    Use(c.language);

    QWidget table;
    varnok::HelpViewer* viewer = varnok::OpenHelp(&table, program.Folder());
    ASSERT_EQ(viewer != nullptr, !c.opened.isEmpty());
    EXPECT_EQ(varnok::HelpFile(program.Folder()).section(QLatin1Char('/'), -1), c.opened);
    if (viewer) {
        EXPECT_EQ(viewer->Browser()->toPlainText(), QStringLiteral("本文 ") + c.opened);
    }
}

const QString kJa = QStringLiteral("vk.hlp");
const QString kEn = QStringLiteral("vk_en.hlp");

INSTANTIATE_TEST_SUITE_P(
    Help, HelpPageChoice,
    testing::Values(PageCase{"JapaneseBesideEnglish", Language::Japanese, {kJa, kEn}, {}, kJa},
                    PageCase{"EnglishBesideJapanese", Language::English, {kJa, kEn}, {}, kEn},
                    PageCase{"EnglishMissing", Language::English, {kJa}, {}, kJa},
                    PageCase{"EnglishAlone", Language::English, {kEn}, {}, kEn},
                    PageCase{"EnglishAloneInJapanese", Language::Japanese, {kEn}, {}, {}},
                    PageCase{
                        "EnglishUpperCase", Language::English, {kJa, QStringLiteral("VK_EN.HLP")}, {}, kJa},
                    PageCase{"EnglishFolder", Language::English, {kJa}, {kEn}, kJa},
                    PageCase{"NoneInEnglish", Language::English, {QStringLiteral("Vk_en.hlp")}, {}, {}}),
    [](const testing::TestParamInfo<PageCase>& test) { return test.param.name; });

// Guards a viewer left open across a change of language that keeps the old page or the old captions,
// and a way back to Japanese that is not byte for byte the Japanese of before.
TEST_F(HelpLanguage, AnOpenViewerFollowsTheLanguage) {
    const StoreFolder program;
    program.Write(kJa, Page(QStringLiteral("日本語の本文")).toUtf8());
    program.Write(kEn, Page(QStringLiteral("English text")).toUtf8());
    QWidget table;
    varnok::HelpViewer* viewer = varnok::OpenHelp(&table, program.Folder());
    ASSERT_NE(viewer, nullptr);

    struct Shown {
        QString page, title, name, close;
        bool operator==(const Shown&) const = default;
    };
    const auto shown = [viewer] {
        return Shown{viewer->Browser()->toPlainText(), viewer->windowTitle(),
                     viewer->Browser()->accessibleName(), viewer->CloseButton()->text()};
    };
    const Shown japanese{QStringLiteral("日本語の本文"), QStringLiteral("Varnok ヘルプ"),
                         QStringLiteral("ヘルプ"), QStringLiteral("閉じる")};
    EXPECT_TRUE(shown() == japanese);
    Use(Language::English);
    EXPECT_TRUE(shown() == (Shown{QStringLiteral("English text"), QStringLiteral("Varnok Help"),
                                  QStringLiteral("Help"), QStringLiteral("Close")}))
        << shown().page.toStdString() << " | " << shown().title.toStdString() << " | "
        << shown().close.toStdString();
    EXPECT_EQ(viewer->Browser()->viewport()->accessibleName(), QStringLiteral("Help"));
    Use(Language::Japanese);
    EXPECT_TRUE(shown() == japanese) << shown().close.toStdString();
}

// Script a reader of English cannot read: kana, the CJK ideographs and punctuation, full-width forms.
bool IsJapaneseScript(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x3400 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

// Guards the shipped pages: a page the build does not put beside the program, a first line that does
// not tell both readers how to switch, a contents link that leads nowhere, a page not read as UTF-8;
// and for English, Japanese script outside that first line, or a hand or an opponent named otherwise
// than the table names it in English.
TEST_F(HelpLanguage, ShippedPagesStartWithTheWayToSwitchAndEnglishHasNoJapanese) {
    for (const Language language : {Language::Japanese, Language::English}) {
        Use(language);
        const QString file = varnok::HelpFile(QCoreApplication::applicationDirPath());
        ASSERT_EQ(file.section(QLatin1Char('/'), -1), language == Language::English ? kEn : kJa);
        varnok::HelpViewer viewer;
        viewer.Load(file);
        const QTextDocument& document = *viewer.Browser()->document();
        EXPECT_EQ(document.firstBlock().text().trimmed(), kSwitchLine)
            << file.toStdString() << ": " << document.firstBlock().text().toStdString();

        std::set<QString> names, links;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                for (const QString& name : format.anchorNames())
                    names.insert(name);
                if (format.anchorHref().startsWith(QLatin1Char('#')))
                    links.insert(format.anchorHref().mid(1));
            }
        EXPECT_GE(links.size(), 10u) << file.toStdString();
        for (const QString& link : links)
            EXPECT_TRUE(names.count(link))
                << file.toStdString() << ": link to missing #" << link.toStdString();

        const QString text = document.toPlainText();
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << file.toStdString();
        if (language == Language::Japanese)
            continue;
        const QString body = text.mid(kSwitchLine.size());
        for (qsizetype at = 0; at < body.size(); ++at)
            if (IsJapaneseScript(body[at])) {
                ADD_FAILURE() << "Japanese in the English help: "
                              << body.mid(std::max<qsizetype>(0, at - 30), 60).toStdString();
                break;
            }
        for (int code = 1; code <= 9; ++code) {
            const QString name = varnok::Translate("Hands", varnok::HandName(code));
            EXPECT_TRUE(text.contains(name)) << "the English help does not name " << name.toStdString();
        }
        for (const varnok::OpponentProfile& who : varnok::kRoster) {
            const QString name = varnok::Translate("Roster", who.name);
            EXPECT_TRUE(text.contains(name)) << "the English help does not name " << name.toStdString();
        }
        for (const char* word :
             {"START", "BET", "DRAW", "CALL", "RAISE", "FOLD", "SAVE", "LOAD", "DATA", "CLEAR"})
            EXPECT_TRUE(text.contains(QLatin1String(word))) << word;
    }
}

// The messages of one context of the translation file: source and translation.
std::map<QString, QString> MessagesOf(const char* context) {
    std::map<QString, QString> messages;
    for (const auto& message :
         varnok::testing::ReadTranslations(QStringLiteral(VARNOK_SOURCE_DIR "/i18n/varnok_en.ts")))
        if (message.context == QLatin1String(context))
            messages[message.source] = message.translation;
    return messages;
}

// Guards an English text of the viewer that its control clips, and a new text of the viewer that
// nobody checked: every message of the context has a check here. Japanese that does not fit is
// only reported.
TEST_F(HelpLanguage, EveryEnglishTextOfTheViewerFitsItsControl) {
    using Check = std::function<varnok::testing::Fit(const varnok::HelpViewer&, const QString&)>;
    // The caption bar is the window system's, and the browser's name is only heard: both are held to
    // the viewer's width, which is all the room the window gives them.
    const auto inWidth = [](const varnok::HelpViewer& viewer, const QString& text) {
        return varnok::testing::FitInBox(viewer.font(), QRect(0, 0, viewer.width(), 1000), Qt::AlignLeft,
                                         text);
    };
    const std::map<QString, Check> checks{
        {QStringLiteral("閉じる"),
         [](const varnok::HelpViewer& viewer, const QString& text) {
             return varnok::testing::FitInButton(*viewer.CloseButton(), text);
         }},
        {QStringLiteral("Varnok ヘルプ"), inWidth},
        {QStringLiteral("ヘルプ"), inWidth},
    };
    const std::map<QString, QString> messages = MessagesOf("Help");
    EXPECT_EQ(messages.size(), checks.size());
    varnok::HelpViewer viewer;
    viewer.show();
    for (const auto& [source, english] : messages) {
        const auto check = checks.find(source);
        if (check == checks.end()) {
            ADD_FAILURE() << "no fit check for " << source.toStdString();
            continue;
        }
        EXPECT_FALSE(english.isEmpty()) << source.toStdString();
        const varnok::testing::Fit fit = check->second(viewer, english);
        EXPECT_TRUE(fit.fits()) << english.toStdString() << " needs " << fit.needed.width() << "x"
                                << fit.needed.height() << " in " << fit.room.width() << "x"
                                << fit.room.height();
        if (const varnok::testing::Fit own = check->second(viewer, source); !own.fits())
            std::printf("Japanese does not fit: %s\n", source.toUtf8().constData());
    }
}

} // namespace
