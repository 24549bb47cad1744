// Every English text of the title screen fits the control that shows it, at that control's font,
// room and wrapping, filled with the widest money the game holds; the Japanese texts likewise. A
// message of the title's contexts that this test does not know fails it, so that no new text skips
// the check.
#include "app/Program.h"
#include "i18n/Language.h"
#include "tests/support/TextFit.h"
#include "tests/support/TranslationFile.h"
#include "title/TitleWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <limits>
#include <map>
#include <memory>

namespace varnok {
namespace {

// Where a message of the title's contexts is shown.
enum class Place {
    HostBalloon,     // lbl_Msg(0), one line in its balloon
    OpponentBalloon, // lbl_Msg(1)
    RankCaption,     // lbl_Rank, with every money
    RankTitle,       // the last line of lbl_Rank
    OpponentName,    // lbl_Menu2(n), at the one size the list takes
    SoundMark,       // the caption of cmd_Sound, one line inside the button's frame
    NotShown,        // heard from a screen reader or written to standard error, never drawn
};

const std::map<QString, Place>& Places() {
    static const std::map<QString, Place> places{
        {QStringLiteral("対戦相手を選んでや"), Place::HostBalloon},
        {QStringLiteral("所持金は百円からスタートやで"), Place::HostBalloon},
        {QStringLiteral("続きから始めれるで"), Place::HostBalloon},
        {QStringLiteral("終わるんかいな？"), Place::HostBalloon},
        {QStringLiteral("ミルハちゃんは初心者向きだな"), Place::OpponentBalloon},
        {QStringLiteral("タイガは手強いぜ"), Place::OpponentBalloon},
        {QStringLiteral("俺と勝負してみる？"), Place::OpponentBalloon},
        {QStringLiteral("所持金\r\n%1円\r\nランク\r\n%2"), Place::RankCaption},
        {QStringLiteral("ボンゾウなみ"), Place::RankTitle},
        {QStringLiteral("普通のギャンブラー"), Place::RankTitle},
        {QStringLiteral("博打王"), Place::RankTitle},
        {QStringLiteral("百万ドルキッド"), Place::RankTitle},
        {QStringLiteral("ミルハ"), Place::OpponentName},
        {QStringLiteral("タイガ"), Place::OpponentName},
        {QStringLiteral("リオン"), Place::OpponentName},
        {QStringLiteral("NEW 新しく始める"), Place::NotShown},
        {QStringLiteral("LOAD 続きから始める"), Place::NotShown},
        {QStringLiteral("END 終わる"), Place::NotShown},
        {QStringLiteral("Varnok タイトル画面"), Place::NotShown},
        {QStringLiteral("L キーまたはクリックで、ゲームを英語で表示します"), Place::NotShown},
        {QStringLiteral("L キーまたはクリックで、ゲームを日本語で表示します"), Place::NotShown},
        {QStringLiteral("言語の設定ファイル %1 を読めませんでした（%2）。日本語で始めます。"),
         Place::NotShown},
        {QStringLiteral("言語の設定ファイル %1 の内容が en でも ja でもありません。日本語で始めます。"),
         Place::NotShown},
        {QStringLiteral("言語の設定ファイル %1 に書けませんでした（%2）。選んだ言語のまま続けます。"),
         Place::NotShown},
        {QStringLiteral("♪ オン"), Place::SoundMark},
        {QStringLiteral("♪ オフ"), Place::SoundMark},
        {QStringLiteral("♪ なし"), Place::SoundMark},
        {QStringLiteral("音: オン"), Place::NotShown},
        {QStringLiteral("音: オフ"), Place::NotShown},
        {QStringLiteral("音: 使えません"), Place::NotShown},
        {QStringLiteral("M キーまたはクリックで、音を消します"), Place::NotShown},
        {QStringLiteral("M キーまたはクリックで、音を出します"), Place::NotShown},
        {QStringLiteral("音を出す先（サウンドサーバー）が見つかりません。見つかりしだい音が出ます"),
         Place::NotShown},
        {QStringLiteral("音量"), Place::NotShown},
        {QStringLiteral("音の設定ファイル %1 を読めませんでした（%2）。"), Place::NotShown},
        {QStringLiteral("音の設定ファイル %1 の内容が読み取れません。初めの設定で始めます。"),
         Place::NotShown},
        {QStringLiteral("音の設定ファイル %1 に書けませんでした（%2）。選んだ設定のまま続けます。"),
         Place::NotShown},
        // The display settings' messages, on standard error.
        {QStringLiteral("表示の設定ファイル %1 を読めませんでした（%2）。"), Place::NotShown},
        {QStringLiteral("表示の設定ファイル %1 の内容は使えません。"), Place::NotShown},
        {QStringLiteral("表示の設定ファイル %1 に書けませんでした（%2）。"), Place::NotShown},
    };
    return places;
}

bool OfTheTitle(const QString& context) {
    return context == QLatin1String("Title") || context == QLatin1String("Roster") ||
           context == QLatin1String("Preferences");
}

struct TitleFit : ::testing::Test {
    QTemporaryDir config;
    std::unique_ptr<Program> program;

    void SetUp() override {
        program = std::make_unique<Program>(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
        program->Start();
    }
    void TearDown() override {
        UseLanguage(Language::Japanese);
        program.reset();
    }
    QLabel* Label(const char* name) const {
        return program->title()->findChild<QLabel*>(QString::fromUtf8(name));
    }

    // The texts a message becomes on screen: a caption with the widest money on either side of zero.
    static QStringList Filled(Place place, const QString& text) {
        if (place != Place::RankCaption)
            return {text};
        QStringList filled;
        for (const Amount money : {std::numeric_limits<Amount>::min(), std::numeric_limits<Amount>::max()})
            filled +=
                QString(text).arg(money).arg(QString()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return filled;
    }

    // Whether every text of `place` fits; what does not is printed, and counted.
    int Overflows(Place place, const QString& text, const char* language) {
        if (place == Place::OpponentName) { // any name in any place of the list, at the size it takes
            int overflows = 0;
            for (const char* name : {"lbl_Menu2(0)", "lbl_Menu2(1)", "lbl_Menu2(2)"})
                overflows += Overflows(Label(name), {text}, language);
            return overflows;
        }
        QLabel* label = nullptr;
        switch (place) {
        case Place::HostBalloon:
            label = Label("lbl_Msg(0)");
            break;
        case Place::OpponentBalloon:
            label = Label("lbl_Msg(1)");
            break;
        case Place::RankCaption:
        case Place::RankTitle:
            label = Label("lbl_Rank");
            break;
        case Place::SoundMark: {
            // The button's caption in its font, with the frame's few pixels either side to spare.
            const QPushButton* mark = program->title()->findChild<QPushButton*>(QStringLiteral("cmd_Sound"));
            const int needed = mark->fontMetrics().horizontalAdvance(text) + 8;
            if (needed <= mark->width())
                return 0;
            std::printf("%s text does not fit cmd_Sound: needs %d in %d: %s\n", language, needed,
                        mark->width(), qPrintable(text));
            return 1;
        }
        case Place::OpponentName:
        case Place::NotShown:
            return 0;
        }
        return Overflows(label, Filled(place, text), language);
    }

    static int Overflows(QLabel* label, const QStringList& texts, const char* language) {
        int overflows = 0;
        for (const QString& shown : texts) {
            const testing::Fit fit = testing::FitInLabel(*label, shown);
            if (fit.fits())
                continue;
            ++overflows;
            std::printf("%s text does not fit %s: needs %dx%d in %dx%d: %s\n", language,
                        qPrintable(label->objectName()), fit.needed.width(), fit.needed.height(),
                        fit.room.width(), fit.room.height(), qPrintable(QString(shown).replace('\n', '|')));
        }
        return overflows;
    }
};

// Guards an English text of the title screen that is clipped, wraps out of its balloon or runs past
// its place, and a message of the title's contexts that no check covers.
TEST_F(TitleFit, EveryEnglishTextFitsItsPlace) {
    const std::vector<testing::TranslationMessage> messages =
        testing::ReadTranslations(QStringLiteral(VARNOK_SOURCE_DIR "/i18n/varnok_en.ts"));
    ASSERT_FALSE(messages.empty());
    ASSERT_TRUE(UseLanguage(Language::English));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); // the screen takes its English
    ASSERT_EQ(Label("lbl_Menu2(0)")->text(), QStringLiteral("Miruha"));
    int checked = 0;
    for (const testing::TranslationMessage& message : messages) {
        if (!OfTheTitle(message.context))
            continue;
        const auto place = Places().find(message.source);
        if (place == Places().end()) {
            ADD_FAILURE() << "no fit check for " << message.context.toStdString() << ": "
                          << message.source.toStdString();
            continue;
        }
        ++checked;
        EXPECT_EQ(Overflows(place->second, message.translation, "English"), 0)
            << message.context.toStdString() << ": " << message.translation.toStdString();
    }
    EXPECT_EQ(checked, static_cast<int>(Places().size())) << "a checked text is gone from the translation";
}

// Guards a Japanese text of the title screen (the game's own) that is clipped or runs past its place:
// each one that does not fit is printed, and fails.
TEST_F(TitleFit, JapaneseTextsFitTheirPlaces) {
    int overflows = 0;
    for (const auto& [source, place] : Places())
        overflows += Overflows(place, source, "Japanese");
    EXPECT_EQ(overflows, 0);
}

} // namespace
} // namespace varnok
