// Every English text of the table fits the control that shows it, at the control's own font, size
// and wrapping, with the widest numbers it can hold; the Japanese is only reported, but for the coach's
// advice, which must fit in both languages. Every message of
// the table's contexts in varnok_en.ts must pass through this walk (shown in a control, or said to
// a screen reader only), so that no new text escapes the check.
#include "TableScreen.h"

#include "i18n/Language.h"
#include "opponents/Roster.h"
#include "table/CoachTexts.h"
#include "table/TableTexts.h"
#include "tests/support/TextFit.h"
#include "tests/support/TranslationFile.h"
#include "ui/ControlName.h"
#include "ui/WindowScale.h"
#include "ui/ZoomSteps.h"

#include <QPushButton>
#include <QTranslator>

#include <cstdio>
#include <limits>
#include <set>
#include <utility>

namespace varnok {
namespace {

using Message = std::pair<QString, QString>; // context, source
using testing::Fit;
using testing::FitInButton;
using testing::FitInLabel;

const QStringList kContexts = {QStringLiteral("Lines"),  QStringLiteral("Hints"), QStringLiteral("Hands"),
                               QStringLiteral("Roster"), QStringLiteral("Table"), QStringLiteral("Coach")};

// The widest amount: the amounts are 32-bit and no rule caps them.
constexpr Amount kWidest = std::numeric_limits<Amount>::max();
constexpr Amount kWidestNegative = -kWidest;

// The messages of the table's contexts in the translation file, CR kept as lupdate writes it.
std::set<Message> MessagesOfTheTable() {
    std::set<Message> messages;
    for (const auto& message :
         testing::ReadTranslations(QStringLiteral(VARNOK_SOURCE_DIR "/i18n/varnok_en.ts")))
        if (kContexts.contains(message.context))
            messages.insert({message.context, message.source});
    EXPECT_FALSE(messages.empty());
    return messages;
}

// Sits in front of the real translators and notes every message asked for; the translation
// itself comes from behind it.
class Witness : public QTranslator {
public:
    std::set<Message> asked;
    QString translate(const char* context, const char* source, const char*, int) const override {
        const_cast<Witness*>(this)->asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return {};
    }
    bool isEmpty() const override { return false; }
};

struct FitWalk : TableScreen {
    Witness witness;
    bool english = false;
    int misfits = 0;

    void SetUp() override {
        TableScreen::SetUp();
        dismisser.stop();
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&witness);
        UseLanguage(Language::Japanese);
        TableScreen::TearDown();
    }

    void Report(const char* where, const Fit& fit, const QString& text) {
        if (fit.fits())
            return;
        ++misfits;
        const QString line = QStringLiteral("%1: needs %2x%3 in %4x%5: %6")
                                 .arg(QLatin1String(where))
                                 .arg(fit.needed.width())
                                 .arg(fit.needed.height())
                                 .arg(fit.room.width())
                                 .arg(fit.room.height())
                                 .arg(QString(text).replace(QLatin1Char('\n'), QLatin1String(" / ")));
        if (english || QLatin1String(where).startsWith(QLatin1String("lbl_Coach")))
            ADD_FAILURE() << line.toStdString();
        else
            std::printf("Japanese text does not fit (reported only): %s\n", line.toUtf8().constData());
    }
    // A label of one line may be shorter than its font's line, as the table's captions are: its
    // text fits when the ink of its glyphs, drawn from the top, stays inside the label.
    void InLabel(const char* name, const QString& text) {
        const QLabel& label = *Find<QLabel>(name);
        Fit fit = FitInLabel(label, text);
        const QFontMetrics metrics(label.font());
        if (fit.needed.height() > fit.room.height() && fit.needed.height() < metrics.lineSpacing() * 3 / 2 &&
            (label.alignment() & Qt::AlignTop) && !text.isEmpty())
            fit.needed.setHeight(metrics.ascent() + metrics.tightBoundingRect(text).bottom() + 1);
        Report(name, fit, text);
    }
    void InButton(const char* name, const QString& text) {
        Report(name, FitInButton(*Find<QPushButton>(name), text), text);
    }

    // Every text of the table, each in its control, or said to a screen reader only.
    void Walk() {
        // The balloon: every line of every opponent, with the widest number.
        for (const LineId id : {LineId::Ante, LineId::AnteShortage, LineId::StakeShortage, LineId::Turn,
                                LineId::Raise, LineId::ShowdownDraw, LineId::OpponentWins, LineId::PlayerWins,
                                LineId::FoldClaim, LineId::FoldRelief, LineId::AnteDeclined})
            for (Flag who = 0; who < kOpponentCount; ++who)
                for (const Flag variant : {Flag{1}, Flag{2}})
                    for (const bool again : {false, true})
                        InLabel("lbl_Msg(0)", LineShown({id, who, variant, again, kWidest}));
        // The hint of every panel, with the widest minimum stake.
        for (Flag panel = 0; panel < 5; ++panel)
            InLabel("lbl_Navi", LineShown({LineId::Hint, 0, panel, false, kWidest}));
        // A stake box stopped by the top of the money's range says why.
        InLabel("lbl_Navi", LineShown({LineId::StakeCap, 0, 0, false, kWidest}));
        // The hand names, on either row.
        for (int code = 1; code <= 9; ++code)
            for (const char* row : {"lbl_Yaku(0)", "lbl_Yaku(1)"})
                InLabel(row, HandShown(code));
        // The captions beside the amounts, and the fold button.
        InLabel("Label1", MoneyCaption(MoneyBox::Money));
        InLabel("Label2", MoneyCaption(MoneyBox::Table));
        InLabel("Label6", MoneyCaption(MoneyBox::Stake));
        for (const char* unit : {"Label3", "Label5", "Label8"})
            InLabel(unit, YenSign());
        InButton("cmd_Fault(3)", FoldCaption());
        // The coach: the mark on a card and its advice, two lines, with the widest figures.
        InLabel("lbl_CoachMark(0)", ExchangeMark());
        InLabel("lbl_Coach", CoachThinking());
        coach::Advice advice;
        advice.stake = kWidest;
        advice.perYen = -1;
        advice.best = {1, 0, kWidestNegative, 0, 1, 1};
        for (coach::Odds& odds : advice.exchanges)
            odds = {1, 1, kWidestNegative, 0, 1, 1};
        advice.call = {1, 1, kWidestNegative, 0, 1, 1};
        advice.lose = 0;
        advice.fold = kWidestNegative;
        advice.canFold = true;
        for (const unsigned exchange : {0u, 31u, 15u, 30u, 27u, 1u}) {
            advice.bestExchange = exchange;
            InLabel("lbl_Coach", BetAdviceText(advice));
            InLabel("lbl_Coach", DrawAdviceText(advice, exchange ^ 30u));
            InLabel("lbl_Coach", LookingBackText(exchange, 1, 1));
        }
        for (const bool raiseAllowed : {false, true})
            InLabel("lbl_Coach", LaterAdviceText(advice, kWidest, raiseAllowed));
        // Said to a screen reader only: no control shows these.
        QStringList spoken;
        for (int rank = 1; rank <= 13; ++rank)
            for (int suit = 1; suit <= 4; ++suit)
                spoken << MarkedCardName(rank, suit) << ReturnedCardName(rank, suit);
        spoken << FaceDownCardName() << NoCardName();
        for (const MoneyBox which : kMoneyBoxes)
            spoken << MoneyName(which, QString::number(kWidestNegative));
        spoken << HandsAnnounced(0, 1) << HandDescription(true) << HandDescription(false);
        for (int opponent = 0; opponent < kOpponentCount; ++opponent)
            spoken << OpponentName(opponent);
        for (const char* button : {"cmd_Start", "cmd_Title", "cmd_Bet", "cmd_Raise", "cmd_Draw", "cmd_Call",
                                   "cmd_Call(1)", "cmd_Fault", "Command6", "Command5", "Command1", "Command2",
                                   "Command7", "Command3", "Command4"})
            spoken << ButtonName(QLatin1String(button));
        spoken << KeyDescription(QStringLiteral("S")) << StakeBoxName() << StakeBoxDescription()
               << HintDescription() << BalloonDescription() << SidePanelName() << CardKeyDescription(0)
               << PortraitDescription() << TableName() << HintButtonName() << AdviceDescription()
               << AdviceDescription(true);
        for (int panel = 0; panel < 5; ++panel)
            spoken << PanelName(panel);
        spoken << StakeArrival(0, LineShown({LineId::Hint, 0, 0, false, kWidest}), QStringLiteral("12"))
               << StakeSpoken(QStringLiteral("12")) << SpokenAdvice(BetAdviceText(advice));
        EXPECT_FALSE(spoken.contains(QString())) << "a name for a screen reader is empty";
    }
};

// Guards the English at the table's fixed sizes (and reports the Japanese that overflows), and that
// no message of the table's contexts skips the check.
TEST_F(FitWalk, EveryTextFitsItsControl) {
    Walk(); // the Japanese, reported only
    english = true;
    misfits = 0;
    ASSERT_TRUE(UseLanguage(Language::English));
    QCoreApplication::installTranslator(&witness);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); // laid out as English lays it
    Walk();
    EXPECT_EQ(misfits, 0);

    const std::set<Message> messages = MessagesOfTheTable();
    EXPECT_GT(messages.size(), 100u);
    for (const Message& message : messages)
        EXPECT_TRUE(witness.asked.count(message))
            << "no fit check for " << message.first.toStdString() << ": " << message.second.toStdString();
}

// Guards a text that fits at 1x and not at some zoom, its font and its room rounded apart: every
// English text at every zoom step.
TEST_F(FitWalk, EveryTextFitsAtEveryZoom) {
    english = true;
    ASSERT_TRUE(UseLanguage(Language::English));
    for (const double step : kZoomSteps) {
        Zoom::Instance().Set(step);
        QCoreApplication::processEvents();
        misfits = 0;
        Walk();
        EXPECT_EQ(misfits, 0) << "at " << step;
    }
    Zoom::Instance().Set(1.0);
}

} // namespace
} // namespace varnok
