#include "history_window/GamesTable.h"

#include "core/HandNames.h"
#include "history/HandCodec.h"
#include "history_window/HistoryTexts.h"
#include "i18n/Language.h"
#include "opponents/Roster.h"

#include <QDateTime>
#include <QPainter>

namespace varnok::history {
namespace {

// A card that is not one (an edited or damaged file) reads as "?".
QString RankText(int rank) {
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? QString::fromLatin1(kRanks[rank - 1]) : QStringLiteral("?");
}

QString SuitSign(int suit) {
    static const char16_t kSigns[] = {u'♠', u'♥', u'♦', u'♣'};
    return suit >= 1 && suit <= 4 ? QString(QChar(kSigns[suit - 1])) : QStringLiteral("?");
}

QString SuitName(int suit) {
    switch (suit) {
    case 1:
        return texts::Spades();
    case 2:
        return texts::Hearts();
    case 3:
        return texts::Diamonds();
    default:
        return texts::Clubs();
    }
}

QString HandName(int code) {
    const std::string_view name = varnok::HandName(code);
    return name.empty() ? texts::NoHand() : Translate("Hands", name);
}

QString OpponentName(int opponent) {
    if (opponent < 0 || opponent >= static_cast<int>(kRoster.size()))
        return QString::number(opponent);
    return texts::OpponentName(static_cast<std::size_t>(opponent));
}

// Every card a card: a hand never dealt, or one an edited file spoiled, is shown as not seen.
bool Dealt(const Hand& hand) {
    return PackHand(hand).has_value();
}

} // namespace

QString SpokenHand(const Hand& hand, int code) {
    QStringList cards;
    for (const Card c : hand)
        cards << texts::CardSpoken().arg(SuitName(c.suit), RankText(c.rank));
    return texts::HandWithName().arg(cards.join(texts::CardSeparator()), HandName(code));
}

void GamesModel::SetRows(std::vector<GameRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int GamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant GamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(rows_[static_cast<std::size_t>(section)].id);
    switch (section) {
    case kWhen:
        return texts::ColumnWhen();
    case kOpponent:
        return texts::ColumnOpponent();
    case kDealt:
        return texts::ColumnDealt();
    case kHand:
        return texts::ColumnHand();
    case kShown:
        return texts::ColumnShown();
    case kResult:
        return texts::ColumnResult();
    case kStakes:
        return texts::ColumnStakes();
    case kMoney:
        return texts::ColumnMoney();
    case kKept:
        return texts::ColumnKept();
    default:
        return {};
    }
}

QVariant GamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const GameRow& row = rows_[static_cast<std::size_t>(index.row())];
    const EndedGame& g = row.game;
    const auto hand = [&](const Hand& h, int code) -> QVariant {
        if (role == kHandRole)
            return Dealt(h) ? QVariant::fromValue(static_cast<qlonglong>(*PackHand(h))) : QVariant();
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return Dealt(h) ? SpokenHand(h, code) : texts::HiddenHand();
        return {};
    };
    switch (index.column()) {
    case kDealt:
        return hand(g.dealt, g.dealtCode);
    case kHand:
        return hand(g.hand, g.code);
    case kShown:
        if (g.shown)
            return hand(*g.shown, g.shownCode);
        return role == Qt::DisplayRole || role == Qt::AccessibleTextRole ? QVariant(texts::HiddenHand())
                                                                         : QVariant();
    default:
        break;
    }
    if (role == Qt::TextAlignmentRole)
        return index.column() == kMoney || index.column() == kStakes
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case kWhen:
        return QDateTime::fromSecsSinceEpoch(row.at).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    case kOpponent:
        return OpponentName(g.opponent);
    case kResult:
        switch (g.ending) {
        case Ending::PlayerWon:
            return texts::ResultWin();
        case Ending::OpponentWon:
            return texts::ResultLoss();
        case Ending::Draw:
            return texts::ResultDraw();
        case Ending::Fold:
            return texts::ResultFold();
        }
        return {};
    case kStakes:
        return texts::Stakes().arg(g.ante).arg(g.stake).arg(g.raise).arg(g.playerRaise);
    case kMoney:
        return texts::MoneyChange().arg(g.before).arg(g.after);
    case kKept:
        return row.kept == 1 ? texts::KeptYes() : row.kept == 2 ? texts::KeptNo() : texts::KeptOpen();
    default:
        return {};
    }
}

void CardsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const QVariant packed = index.data(kHandRole);
    const auto hand = packed.isValid() ? UnpackHand(packed.toLongLong()) : std::nullopt;
    if (!hand) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The selection and focus as any cell has them, then the cards over it.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QRect cell = option.rect.adjusted(3, 2, -3, -2);
    const int h = cell.height();
    const int w = std::max(14, h * 2 / 3 + 6);
    QFont font = option.font;
    font.setPixelSize(std::max(9, h / 2 - 1));
    font.setBold(true);
    painter->setFont(font);
    for (std::size_t k = 0; k < hand->size(); ++k) {
        const Card c = (*hand)[k];
        const QRectF card(cell.left() + static_cast<int>(k) * (w + 2) + 0.5, cell.top() + 0.5, w, h - 1);
        painter->setPen(QColor(90, 90, 90));
        painter->setBrush(Qt::white);
        painter->drawRoundedRect(card, 3, 3);
        painter->setPen(c.suit == 2 || c.suit == 3 ? QColor(200, 0, 0) : QColor(0, 0, 0));
        painter->drawText(card, Qt::AlignCenter, SuitSign(c.suit) + QLatin1Char('\n') + RankText(c.rank));
    }
    painter->restore();
}

QSize CardsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!index.data(kHandRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    const int h = 34;
    return {5 * (h * 2 / 3 + 8) + 6, h + 4};
}

} // namespace varnok::history
