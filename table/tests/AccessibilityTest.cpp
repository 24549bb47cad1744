// What a screen reader finds on the table: names of cards, amounts and lines, and the news of a line.
#include "TableScreen.h"

#include "table/TableTexts.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>

#include <vector>

namespace varnok {
namespace {

// Every text a screen reader can take from an interface and all below it.
void CollectTexts(QAccessibleInterface* node, QStringList& texts) {
    if (!node)
        return;
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value,
                                         QAccessible::Help, QAccessible::Accelerator})
        texts << node->text(kind);
    for (int i = 0; i < node->childCount(); ++i)
        CollectTexts(node->child(i), texts);
}

QString NameOf(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Guards card names: suit and rank in the game's words, ten as "10", face cards as letters.
TEST(AccessibleText, CardsAndAmounts) {
    const struct {
        int rank, suit;
        const char* name;
    } cards[] = {{7, 2, "ハートの7"},  {10, 3, "ダイヤの10"}, {1, 1, "スペードのA"},
                 {11, 4, "クラブのJ"}, {12, 2, "ハートのQ"},  {13, 1, "スペードのK"}};
    for (const auto& c : cards)
        EXPECT_EQ(CardName(c.rank, c.suit), QString::fromUtf8(c.name));
    EXPECT_EQ(MarkedCardName(7, 2), QStringLiteral("ハートの7（交換）"));
    EXPECT_EQ(MoneyName(MoneyBox::Money, QStringLiteral("89")), QStringLiteral("所持金 89円"));
    EXPECT_EQ(MoneyName(MoneyBox::Table, QStringLiteral("-30")), QStringLiteral("場にあるお金 -30円"));
    EXPECT_EQ(MoneyName(MoneyBox::Money, {}), QStringLiteral("所持金"));
}

// Guards what the table tells a screen reader: cards by name (the opponent's face down naming
// nothing of themselves), a marked card, the amounts, the buttons, and each new line announced.
TEST_F(TableScreen, ScreenReaderHearsTheTable_OnAccessibilityBus) {
    // The accessibility bus answers a moment after the window shows (see tests/e2e/atspi_session.sh).
    for (int i = 0; i < 100 && !QAccessible::isActive(); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(QAccessible::isActive()) << "no screen reader's bus: run inside atspi_session.sh";
    std::vector<std::pair<QObject*, QAccessible::Event>> heard;
    static std::vector<std::pair<QObject*, QAccessible::Event>>* sink = nullptr;
    sink = &heard;
    const auto previous = QAccessible::installUpdateHandler(
        [](QAccessibleEvent* event) { sink->emplace_back(event->object(), event->type()); });

    Click("cmd_Start(0)");
    QAccessible::installUpdateHandler(previous);
    sink = nullptr;
    QWidget* balloon = Find("lbl_Msg(0)");
    const auto saw = [&](QAccessible::Event kind) {
        return std::count(heard.begin(), heard.end(), std::make_pair(static_cast<QObject*>(balloon), kind));
    };
    EXPECT_GE(saw(QAccessible::NameChanged), 1);
    EXPECT_GE(saw(QAccessible::ObjectShow), 1);

    for (int k = 0; k < kSlots; ++k) {
        QWidget* hidden = Find(QStringLiteral("img_Card1(%1)").arg(k).toUtf8());
        QStringList texts;
        CollectTexts(QAccessible::queryAccessibleInterface(hidden), texts);
        texts.removeAll(QString());
        EXPECT_EQ(texts, QStringList{QStringLiteral("伏せたカード")}) << k;
        const int rank = game.state.CardRank[kPlayerSide][k];
        const int suit = game.state.CardSuit[kPlayerSide][k];
        EXPECT_EQ(NameOf(Find(QStringLiteral("img_Card2(%1)").arg(k).toUtf8())), CardName(rank, suit));
    }
    EXPECT_EQ(NameOf(Find("txt_Money")), QStringLiteral("所持金 990円"));
    EXPECT_EQ(NameOf(Find("txt_Money_Ba")), QStringLiteral("場にあるお金 20円"));
    EXPECT_EQ(NameOf(Find("cmd_Bet(0)")), QStringLiteral("BET 掛け金を賭ける"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find("cmd_Bet(0)"))->text(QAccessible::Description),
              QStringLiteral("キー: B"));

    Click("cmd_Bet(0)");
    Click("img_Card2(2)");
    EXPECT_EQ(NameOf(Find("img_Card2(2)")),
              MarkedCardName(game.state.CardRank[kPlayerSide][2], game.state.CardSuit[kPlayerSide][2]));
    EXPECT_EQ(NameOf(Find("lbl_Navi")), Text("lbl_Navi"));

    // Every control that can be reached has a name.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (qobject_cast<QPushButton*>(control) || qobject_cast<QLineEdit*>(control) ||
            control->objectName().startsWith(QLatin1String("img_Card")) ||
            control->objectName().startsWith(QLatin1String("txt_Money"))) {
            EXPECT_FALSE(NameOf(control).isEmpty()) << control->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace varnok
