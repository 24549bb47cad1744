// The table in English: what the player sees and what a screen reader hears carries no Japanese,
// and a change of language reaches a table that already exists, both ways, byte for byte.
#include "TableScreen.h"

#include "i18n/Language.h"
#include "table/CoachTexts.h"
#include "table/TableTexts.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace varnok {
namespace {

// Kana, the ideographs, Japanese punctuation and the full-width forms.
bool HasJapanese(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every text of the table the player can meet now: the captions of what is on show, and the names
// and descriptions for a screen reader of every control, keyed by the control and the kind.
std::map<QString, QString> TextsOnShow(const QWidget& window) {
    std::map<QString, QString> texts;
    const auto add = [&texts](const QWidget* w, const char* kind, const QString& text) {
        if (!text.isEmpty())
            texts[w->objectName() + QLatin1Char('/') + QLatin1String(kind)] = text;
    };
    add(&window, "name", window.accessibleName());
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // The last announcement is what was said, in the language it was said in.
        if (!w->isVisibleTo(&window) || w->objectName() == QLatin1String("announcement"))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(w, "text", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, "text", button->text());
        add(w, "name", w->accessibleName());
        add(w, "description", w->accessibleDescription());
    }
    return texts;
}

void ExpectNoJapanese(const QWidget& window, const std::string& when) {
    for (const auto& [where, text] : TextsOnShow(window))
        EXPECT_FALSE(HasJapanese(text)) << when << ": " << where.toStdString() << " = " << text.toStdString();
}

// The language switched, and the windows told of it at once (Qt posts them the news).
bool Switch(Language language) {
    const bool switched = UseLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return switched;
}

struct EnglishTable : TableScreen {
    QStringList lines; // each line as the balloon showed it
    void SetUp() override {
        ASSERT_TRUE(UseLanguage(Language::English));
        TableScreen::SetUp();
        dismisser.stop();
        dismisser.disconnect();
        QObject::connect(&dismisser, &QTimer::timeout, [this] {
            if (Visible("lbl_Msg(0)")) {
                lines << Text("lbl_Msg(0)");
                ExpectNoJapanese(*window, "line " + lines.back().toStdString());
                QTest::mouseClick(window.get(), Qt::LeftButton, {}, kBareTable);
            }
        });
        dismisser.start();
    }
    void TearDown() override {
        TableScreen::TearDown();
        UseLanguage(Language::Japanese);
    }
};

// Guards a whole game in English: the opponent's lines in her own English with the ante in yen, the
// hints, FOLD for FAULT, the hand names at the showdown, and no Japanese on show or in the names a
// screen reader takes, in every phase.
TEST_F(EnglishTable, WholeGameSpeaksEnglish) {
    ExpectNoJapanese(*window, "ready");
    EXPECT_EQ(Text("lbl_Navi"), QStringLiteral("Start a game?"));
    EXPECT_EQ(Find<QPushButton>("cmd_Fault(3)")->text(), QStringLiteral("FOLD"));
    EXPECT_EQ(Find<QPushButton>("cmd_Start(0)")->text(), QStringLiteral("START"));

    Click("cmd_Start(0)");
    ASSERT_TRUE(Visible("frm_Navi(0)"));
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(),
              QStringLiteral("First, your ante: %1 yen, pleeease...\nOkay, here come the cards!").arg(10));
    EXPECT_TRUE(
        Text("lbl_Navi").startsWith(QStringLiteral("Set your stake.\nIn steps of 10 yen, at least ")));
    EXPECT_EQ(Find("pic_Main")->accessibleName(), QStringLiteral("Miruha"));
    ExpectNoJapanese(*window, "bet");

    Click("cmd_Bet(0)");
    ASSERT_TRUE(Visible("frm_Navi(1)"));
    Click("img_Card2(0)");
    ExpectNoJapanese(*window, "draw");
    EXPECT_TRUE(Find("img_Card2(0)")->accessibleName().endsWith(QStringLiteral(" (to swap)")));
    Click("cmd_Draw(1)");
    ASSERT_TRUE(Visible("frm_Navi(2)") || Visible("frm_Navi(3)"));
    ExpectNoJapanese(*window, "second bet or answer");
    Click(Visible("frm_Navi(2)") ? "cmd_Call(2)" : "cmd_Call(3)");
    ASSERT_TRUE(Visible("frm_Navi(4)"));
    ExpectNoJapanese(*window, "after the showdown");
    for (const Side side : {Side::Opponent, Side::Player}) {
        const QString shown = Text(side == Side::Opponent ? "lbl_Yaku(0)" : "lbl_Yaku(1)");
        EXPECT_EQ(shown, HandShown(game.state.HandCode[Row(side)]));
    }
    EXPECT_GE(lines.size(), 3);
}

// Guards the card names in English, as a screen reader hears them.
TEST_F(EnglishTable, CardsAndAmountsInEnglish) {
    const struct {
        int rank, suit;
        const char* name;
    } cards[] = {{7, 2, "7 of Hearts"},    {10, 3, "10 of Diamonds"},  {1, 1, "Ace of Spades"},
                 {11, 4, "Jack of Clubs"}, {12, 2, "Queen of Hearts"}, {13, 1, "King of Spades"}};
    for (const auto& c : cards)
        EXPECT_EQ(CardName(c.rank, c.suit), QLatin1String(c.name));
    EXPECT_EQ(MarkedCardName(7, 2), QStringLiteral("7 of Hearts (to swap)"));
    EXPECT_EQ(MoneyName(MoneyBox::Money, QStringLiteral("89")), QStringLiteral("Money 89 yen"));
    EXPECT_EQ(HandsAnnounced(1, 0), QStringLiteral("Opponent's hand: Little Rascals, your hand: No hand"));
    // The stake box counts tens: what is said is the yen.
    EXPECT_EQ(StakeSpoken(QStringLiteral("2")), QStringLiteral("Stake 20 yen"));
    EXPECT_EQ(StakeArrival(0, QStringLiteral("Set your stake.\nAt least 10 yen."), QStringLiteral("1")),
              QStringLiteral("Bet the stake. Set your stake. At least 10 yen. Stake 10 yen"));
    // CALL says what it does in its panel: at the exchange it keeps the cards and passes.
    EXPECT_EQ(ButtonName(QStringLiteral("cmd_Call(1)")),
              QStringLiteral("CALL Keep all five cards and pass the turn"));
    EXPECT_EQ(ButtonName(QStringLiteral("cmd_Call(2)")), QStringLiteral("CALL Show the hands"));
    EXPECT_EQ(ButtonName(QStringLiteral("Command3")), QStringLiteral("HELP Open the help"));
    // The coach's cards as a list, and its lines said as sentences.
    EXPECT_EQ(ExchangeWords(0b00010), QStringLiteral("swap card 2"));
    EXPECT_EQ(ExchangeWords(0b10001), QStringLiteral("swap cards 1 and 5"));
    EXPECT_EQ(ExchangeWords(0b00111), QStringLiteral("swap cards 1, 2 and 3"));
    EXPECT_EQ(SpokenAdvice(QStringLiteral("suggested stake 10 yen\n-0.27 yen")),
              QStringLiteral("suggested stake 10 yen. -0.27 yen"));
    EXPECT_EQ(SpokenAdvice(QStringLiteral("average result:\nCALL +3 yen")),
              QStringLiteral("average result: CALL +3 yen"));
}

// Guards a table that exists while the language changes: after a switch to English every text on
// show and every name is English (the line on show too), and after the switch back every text is
// again the Japanese it was, byte for byte.
TEST_F(TableScreen, LanguageChangeReachesTheTable) {
    const auto before = TextsOnShow(*window);
    ASSERT_TRUE(Switch(Language::English));
    EXPECT_EQ(Text("lbl_Navi"), QStringLiteral("Start a game?"));
    EXPECT_EQ(Text("Label2"), QStringLiteral("Pot"));
    EXPECT_EQ(Find<QPushButton>("cmd_Fault(3)")->text(), QStringLiteral("FOLD"));
    EXPECT_EQ(Find("cmd_Hint")->accessibleName(), QStringLiteral("HINT Get advice"));
    ExpectNoJapanese(*window, "switched on the ready panel");
    ASSERT_TRUE(Switch(Language::Japanese));
    EXPECT_EQ(TextsOnShow(*window), before);

    // A line on show when the language changes is said again in the new one.
    dismisser.stop();
    QString shownInEnglish;
    std::map<QString, QString> japaneseLine, backAgain;
    QTimer::singleShot(20, [&] {
        japaneseLine = TextsOnShow(*window);
        Switch(Language::English);
        shownInEnglish = Text("lbl_Msg(0)");
        ExpectNoJapanese(*window, "switched with a line on show");
        Switch(Language::Japanese);
        backAgain = TextsOnShow(*window);
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, kBareTable);
    });
    Click("cmd_Start(0)");
    EXPECT_EQ(shownInEnglish,
              QStringLiteral("First, your ante: %1 yen, pleeease...\nOkay, here come the cards!").arg(10));
    EXPECT_EQ(backAgain, japaneseLine);
    Switch(Language::Japanese);
}

} // namespace
} // namespace varnok
