/*
 * Builds the table's translated strings, both shown and spoken: card, money, hand, opponent, panel
 * and button names, plus the accessible descriptions. The Japanese source strings sit in static
 * tables marked with QT_TRANSLATE_NOOP and are translated at each call, so a change of language
 * shows on the next call. Out-of-range ranks, suits, opponents and panels give an empty string.
 */
#include "table/TableTexts.h"

#include "core/HandNames.h"
#include "flow/StakeNumber.h"
#include "i18n/Language.h"
#include "opponents/Roster.h"
#include "ui/DisplayText.h"

#include <QCoreApplication>

#include <cstring>

namespace varnok {
namespace {

// Translates a key marked with QT_TRANSLATE_NOOP in the Table context, since the static tables
// below hold only the untranslated keys.
QString Tr(const char* text) {
    return QCoreApplication::translate("Table", text);
}

} // namespace

QString CardName(int rank, int suit) {
    static const char* const suits[] = {
        QT_TRANSLATE_NOOP("Table", "スペード"), QT_TRANSLATE_NOOP("Table", "ハート"),
        QT_TRANSLATE_NOOP("Table", "ダイヤ"), QT_TRANSLATE_NOOP("Table", "クラブ")};
    static const char* const faces[] = {QT_TRANSLATE_NOOP("Table", "A"), QT_TRANSLATE_NOOP("Table", "J"),
                                        QT_TRANSLATE_NOOP("Table", "Q"), QT_TRANSLATE_NOOP("Table", "K")};
    // Ranks run from 1 to 13 with 1 as the ace, and suits run from 1 to 4 in the order of the
    // suits array.
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4)
        return {};
    // Rank 1 takes faces[0]. Ranks 11 to 13 take faces[rank - 10], so 12 gives Q. Ranks 2 to 10
    // are written as digits.
    const QString letter = rank == 1   ? Tr(faces[0])
                           : rank > 10 ? Tr(faces[rank - 10])
                                       : QString::number(rank);
    //: %1 the suit, %2 the rank: "Queen of Hearts"
    return QCoreApplication::translate("Table", "%1の%2").arg(Tr(suits[suit - 1]), letter);
}

QString MarkedCardName(int rank, int suit) {
    return QCoreApplication::translate("Table", "%1（交換）").arg(CardName(rank, suit));
}

QString ReturnedCardName(int rank, int suit) {
    return QCoreApplication::translate("Table", "%1（戻す）").arg(CardName(rank, suit));
}

QString FaceDownCardName() {
    return QCoreApplication::translate("Table", "伏せたカード");
}

QString NoCardName() {
    return QCoreApplication::translate("Table", "カードなし");
}

QString MoneyName(MoneyBox which, const QString& amount) {
    static const char* const named[] = {QT_TRANSLATE_NOOP("Table", "所持金 %1円"),
                                        QT_TRANSLATE_NOOP("Table", "場にあるお金 %1円"),
                                        QT_TRANSLATE_NOOP("Table", "掛け金 %1円")};
    // With no amount the bare caption is used, so an empty box is never read as a sum in yen.
    if (amount.isEmpty())
        return MoneyCaption(which);
    // Index(which) picks the row, so this table and the captions below must follow the order of
    // MoneyBox.
    return Tr(named[Index(which)]).arg(amount);
}

QString MoneyCaption(MoneyBox which) {
    static const char* const captions[] = {QT_TRANSLATE_NOOP("Table", "所持金"),
                                           QT_TRANSLATE_NOOP("Table", "場にあるお金"),
                                           QT_TRANSLATE_NOOP("Table", "掛け金")};
    return Tr(captions[Index(which)]);
}

QString YenSign() {
    //: the unit beside an amount box, in a space one character wide
    return QCoreApplication::translate("Table", "円");
}

QString LineShown(const Line& line) {
    const LineTemplate shown = TemplateOf(line);
    QString text = Translate(shown.context, shown.text);
    // Only templates holding %1 take the line's number; the others are shown just as translated.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(line.number);
    // Windows line breaks become a plain newline for the label.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QString HandShown(int code) {
    const std::string_view name = HandName(code);
    // An empty hand name stays empty, so no translation of an empty key is ever looked up.
    return name.empty() ? QString() : Translate("Hands", name);
}

QString HandSpoken(int code) {
    const QString name = HandShown(code);
    // The spoken form names the no-hand case, where the shown form would say nothing.
    return name.isEmpty() ? QCoreApplication::translate("Table", "役なし") : name;
}

QString HandsAnnounced(int opponentCode, int playerCode) {
    return QCoreApplication::translate("Table", "相手の役 %1、自分の役 %2")
        .arg(HandSpoken(opponentCode), HandSpoken(playerCode));
}

QString HandDescription(bool opponent) {
    return opponent ? QCoreApplication::translate("Table", "相手の役")
                    : QCoreApplication::translate("Table", "自分の役");
}

QString OpponentName(int opponent) {
    if (opponent < 0 || opponent >= kOpponentCount)
        return {};
    return Translate("Roster", kRoster[static_cast<std::size_t>(opponent)].name);
}

QString FoldCaption() {
    //: the button that gives up the game: a fold
    return QCoreApplication::translate("Table", "FAULT");
}

QString ButtonName(const QString& button) {
    // A button named with its panel's index says what it does in that panel; the others by name alone.
    static const struct {
        const char* button;
        const char* name;
    } buttons[] = {
        {"cmd_Call(1)", QT_TRANSLATE_NOOP("Table", "CALL 交換せずに5枚とも残して相手の番へ")},
        {"cmd_Start", QT_TRANSLATE_NOOP("Table", "START ゲームを始める")},
        {"cmd_Title", QT_TRANSLATE_NOOP("Table", "TITLE タイトルに戻る")},
        {"cmd_Bet", QT_TRANSLATE_NOOP("Table", "BET 掛け金を賭ける")},
        {"cmd_Raise", QT_TRANSLATE_NOOP("Table", "RAISE 掛け金を上乗せして勝負する")},
        {"cmd_Draw", QT_TRANSLATE_NOOP("Table", "DRAW 選んだカードを交換する")},
        {"cmd_Call", QT_TRANSLATE_NOOP("Table", "CALL 勝負する")},
        {"cmd_Fault", QT_TRANSLATE_NOOP("Table", "FAULT 降りる")},
        {"Command6", QT_TRANSLATE_NOOP("Table", "＋ 掛け金を増やす")},
        {"Command5", QT_TRANSLATE_NOOP("Table", "－ 掛け金を減らす")},
        {"Command1", QT_TRANSLATE_NOOP("Table", "SAVE 所持金と成績を保存する")},
        {"Command2", QT_TRANSLATE_NOOP("Table", "LOAD 保存した所持金を読み込む")},
        {"Command7", QT_TRANSLATE_NOOP("Table", "DATA 対戦結果を見る")},
        {"Command3", QT_TRANSLATE_NOOP("Table", "HELP ヘルプを開く")},
        {"Command4", QT_TRANSLATE_NOOP("Table", "ABOUT バージョン情報")},
    };
    // A name such as cmd_Call(1) is tried first as it stands and then as the part before the
    // parenthesis. For example, cmd_Call(2) has no entry of its own, so it gets the general
    // cmd_Call text, while cmd_Call(1) keeps its own entry.
    const QString alone = button.section(QLatin1Char('('), 0, 0);
    for (const QString& name : {button, alone})
        for (const auto& b : buttons)
            if (name == QLatin1String(b.button))
                return Tr(b.name);
    return {};
}

QString KeyDescription(const QString& key) {
    return QCoreApplication::translate("Table", "キー: %1").arg(key);
}

QString StakeBoxName() {
    return QCoreApplication::translate("Table", "掛け金（10円単位）");
}

QString StakeBoxDescription() {
    return QCoreApplication::translate("Table", "↑で増やす、↓で減らす、Enter で BET または RAISE");
}

QString StakeSpoken(const QString& boxText) {
    // The box holds tens of yen: "12.5" parses to 12.5 units and is spoken as 125, written with up
    // to 15 significant digits.
    const std::optional<double> units = ParseStake(boxText.toStdString());
    if (!units)
        return MoneyName(MoneyBox::Stake, boxText.trimmed().isEmpty() ? QStringLiteral("?") : boxText);
    return MoneyName(MoneyBox::Stake, QString::number(*units * 10, 'g', 15));
}

QString StakeArrival(int panel, const QString& hint, const QString& boxText) {
    //: said as a panel with a stake box opens: %1 the panel, %2 its hint, %3 the stake in yen
    return QCoreApplication::translate("Table", "%1。%2。%3")
        .arg(PanelName(panel), QString(hint).replace(QLatin1Char('\n'), QLatin1Char(' ')),
             StakeSpoken(boxText));
}

QString HintDescription() {
    return QCoreApplication::translate("Table", "ヒント");
}

QString BalloonDescription() {
    return QCoreApplication::translate("Table", "相手のせりふ（Enter か Space で閉じる）");
}

QString PanelName(int panel) {
    static const char* const panels[] = {
        QT_TRANSLATE_NOOP("Table", "掛け金を賭ける"), QT_TRANSLATE_NOOP("Table", "カードの交換"),
        QT_TRANSLATE_NOOP("Table", "二度目の賭け"), QT_TRANSLATE_NOOP("Table", "レイズへの答え"),
        QT_TRANSLATE_NOOP("Table", "ゲームの開始")};
    // Indices 0 to 4 follow the order of the panels array, and any other index gives an empty
    // name.
    return panel >= 0 && panel < 5 ? Tr(panels[panel]) : QString();
}

QString SidePanelName() {
    return QCoreApplication::translate("Table", "所持金とメニュー");
}

QString CardKeyDescription(int slot) {
    // Slot is zero-based and the key spoken is slot + 1, so slot 0 is read as key 1.
    return QCoreApplication::translate("Table", "キー: %1（交換するカードを前に出す、戻す）").arg(slot + 1);
}

QString PortraitDescription() {
    return QCoreApplication::translate("Table", "対戦相手");
}

QString TableName() {
    return QCoreApplication::translate("Table", "Varnok テーブル");
}

} // namespace varnok
