/*
 * Turns ended games into a table model and its texts, and paints two kinds of cell. GamesModel
 * keeps its rows newest first. Update merges a fresh list into them with inserts, removes and
 * single-cell changes, so views keep their place, and falls back to a full reset. For the three
 * hand columns, data gives a packed hand under kHandRole; CardsDelegate unpacks it and draws card
 * pictures, and cells without one fall back to plain text. TextDelegate draws short one-line text
 * from a cache, and GameNumbers sizes the row-number header.
 */
#include "history_window/GamesTable.h"

#include "core/HandNames.h"
#include "history/HandCodec.h"
#include "history_window/HistoryTexts.h"
#include "i18n/Language.h"
#include "opponents/Roster.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>

#include <bit>
#include <cmath>

namespace varnok::history {
namespace {

// A card that is not one (an edited or damaged file) reads as "?".
QString RankText(int rank) {
    // Ranks 1 to 13 index this table from 0, so rank 1 reads "A" and 13 reads "K"; anything
    // outside that range reads "?".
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

// An empty name means the code names no hand and shows the no-hand text; any other name is
// translated in the "Hands" context.
QString HandName(int code) {
    const std::string_view name = varnok::HandName(code);
    return name.empty() ? texts::NoHand() : Translate("Hands", name);
}

// An index outside the roster is shown as its bare number instead of a name.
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

// Each card is spoken as its suit name and rank text, the cards are joined by the separator, and
// the hand's name is added at the end.
QString SpokenHand(const Hand& hand, int code) {
    QStringList cards;
    for (const Card c : hand)
        cards << texts::CardSpoken().arg(SuitName(c.suit), RankText(c.rank));
    return texts::HandWithName().arg(cards.join(texts::CardSeparator()), HandName(code));
}

// A full reset: every index, selection and scroll place that views hold for the old rows is
// dropped.
void GamesModel::SetRows(std::vector<GameRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int GamesModel::Update(std::vector<GameRow> rows) {
    // Newest first: the rows added are those newer than the newest shown, and the rest are to be the
    // rows shown already, in order (fewer of them when the added push some out).
    std::size_t added = 0;
    // Counts the leading rows whose id is above the newest shown; with nothing shown, every row
    // counts as added.
    while (added < rows.size() && (rows_.empty() || rows[added].id > rows_.front().id))
        ++added;
    const std::size_t stay = rows.size() - added;
    // Example: shown ids 10, 9, 8 and new ids 12, 11, 10, 9 give added 2 and stay 2. The 10 and 9
    // match, so row 2 (id 8) is removed, two rows are inserted at the top, and 2 is returned.
    bool follows = stay <= rows_.size();
    for (std::size_t i = 0; follows && i < stay; ++i)
        follows = rows[added + i].id == rows_[i].id;
    // Any other shape, such as a gap, a reorder or more kept rows than are shown, resets the
    // model, and -1 tells the caller so.
    if (!follows) {
        SetRows(std::move(rows));
        return -1;
    }
    // Rows pushed off the bottom are removed before the insert, so the positions of the staying
    // rows still match the new list.
    if (rows_.size() > stay) {
        beginRemoveRows({}, static_cast<int>(stay), static_cast<int>(rows_.size()) - 1);
        rows_.resize(stay);
        endRemoveRows();
    }
    if (added > 0) {
        beginInsertRows({}, 0, static_cast<int>(added) - 1);
        rows_.insert(rows_.begin(), rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(added));
        endInsertRows();
    }
    // After the insert, rows_ and rows have the same length and order, so index r names the same
    // game in both, and only the one changed cell is signalled.
    for (std::size_t r = added; r < rows_.size(); ++r)
        if (rows_[r].kept != rows[r].kept) { // SAVE kept it, or the title let it go
            rows_[r].kept = rows[r].kept;
            emit dataChanged(index(static_cast<int>(r), kKept), index(static_cast<int>(r), kKept));
        }
    // Only a change in the number of verdicts counts as a new review; verdicts of equal count are
    // left as they are.
    for (std::size_t r = added; r < rows_.size(); ++r)
        if (rows_[r].verdicts.size() != rows[r].verdicts.size()) { // reviewed since, by the window's command
            rows_[r].verdicts = std::move(rows[r].verdicts);
            rows_[r].seenKept = rows[r].seenKept;
            emit dataChanged(index(static_cast<int>(r), kReview), index(static_cast<int>(r), kReview));
        }
    return static_cast<int>(added);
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
    case kReview:
        return texts::ColumnReview();
    default:
        return {};
    }
}

namespace {

int Count(unsigned exchange) {
    // One set bit per card in the exchange mask.
    return std::popcount(exchange);
}

QString Chosen(const GameVerdict& v) {
    switch (v.act) {
    case 0:
        return texts::ChoiceBet().arg(v.yen);
    case 1:
        return v.exchange == 0          ? texts::ChoiceKeep()
               : Count(v.exchange) == 1 ? texts::ChoiceExchangeOne()
                                        : texts::ChoiceExchange().arg(Count(v.exchange));
    case 3:
        return texts::ChoiceRaise().arg(v.yen);
    case 4:
        return texts::ChoiceFold();
    // Act 2 and any value not listed read as a call.
    default:
        return texts::ChoiceCall();
    }
}

QString Best(const GameVerdict& v) {
    switch (v.bestAct) {
    case 0:
        return texts::BestBet().arg(v.bestYen);
    case 1:
        return v.bestExchange == 0 ? texts::BestKeep() : texts::BestExchange().arg(Count(v.bestExchange));
    case 3:
        return texts::BestRaise().arg(v.bestYen);
    case 4:
        return texts::BestFold();
    default:
        return texts::BestCall();
    }
}

} // namespace

QString ReviewText(const std::vector<GameVerdict>& verdicts, bool seenKept) {
    // With no verdicts, seenKept decides between the not-yet-reviewed text and the
    // cannot-be-reviewed text.
    if (verdicts.empty())
        return seenKept ? texts::NotReviewed() : texts::CannotReview();
    QStringList parts;
    for (const GameVerdict& v : verdicts) {
        // A choice counts as best when it matches the best act, stake and exchange, or when its
        // value is no lower. Otherwise the loss is rounded: a value of 40.4 against 52 shows 12.
        const bool same = v.act == v.bestAct && v.yen == v.bestYen && v.exchange == v.bestExchange;
        if (same || v.value >= v.bestValue)
            parts << texts::VerdictBest().arg(Chosen(v));
        else
            parts << texts::VerdictWorse().arg(Chosen(v)).arg(qRound(v.bestValue - v.value)).arg(Best(v));
    }
    return parts.join(texts::VerdictSeparator());
}

QVariant GamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const GameRow& row = rows_[static_cast<std::size_t>(index.row())];
    const EndedGame& g = row.game;
    // kHandRole carries the packed hand for CardsDelegate, and the text roles carry its spoken
    // form; an unseen hand gives no packed value, so the delegate draws the hidden text instead.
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
        // With no shown hand there is no tooltip, only the hidden text.
        return role == Qt::DisplayRole || role == Qt::AccessibleTextRole ? QVariant(texts::HiddenHand())
                                                                         : QVariant();
    default:
        break;
    }
    // Money and stakes align right so their figures line up; every other non-hand column is
    // centred.
    if (role == Qt::TextAlignmentRole)
        return index.column() == kMoney || index.column() == kStakes
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignCenter);
    // The cell may cut a long review short, so the tooltip gives the whole text.
    if (index.column() == kReview && role == Qt::ToolTipRole) // a long review is cut in its cell
        return ReviewText(row.verdicts, row.seenKept);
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
        // A kept value of 1 reads yes, 2 reads no, and any other value reads as still open.
        return row.kept == 1 ? texts::KeptYes() : row.kept == 2 ? texts::KeptNo() : texts::KeptOpen();
    case kReview:
        return ReviewText(row.verdicts, row.seenKept);
    default:
        return {};
    }
}

void TextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* view = option.widget;
    QStyle* style = view ? view->style() : QApplication::style();
    // The text's place as the style lays it out, with room for the focus frame on either side.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QRect room = cell.rect.adjusted(margin, 0, -margin, 0);
    // The unit separator keeps the text apart from the font key in the cache key.
    const QString key = cell.text + QLatin1Char('\x1f') + cell.font.key();
    auto found = texts_.find(key);
    if (found == texts_.end()) {
        // Past 4000 entries the whole cache is dropped at once, not just the oldest entries.
        if (texts_.size() > 4000) // far more than the rows shown: a change of language or font
            texts_.clear();
        QStaticText text(cell.text);
        text.setTextFormat(Qt::PlainText);
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        text.prepare(painter->transform(), cell.font);
        found = texts_.insert(key, text);
    }
    const QSize size = found->size().toSize();
    // Text that is too wide, or that spans lines, goes to the base paint, which elides it; only
    // short one-line text uses the cache.
    if (size.width() > room.width() || cell.text.contains(QLatin1Char('\n'))) {
        QStyledItemDelegate::paint(painter, option, index); // cut short with "…", as any cell
        return;
    }
    // With its text cleared, the style draws the cell's background, selection and focus alone; the
    // cached text is then drawn at the place alignment gives it within the margins.
    cell.text.clear(); // the background, the choice and the focus as any cell has them
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    const QRect at = QStyle::alignedRect(cell.direction, cell.displayAlignment, size, room);
    painter->save();
    painter->setFont(cell.font);
    painter->setPen(
        cell.palette.color(cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                           cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(at.topLeft(), *found);
    painter->restore();
}

GameNumbers::GameNumbers(QWidget* parent) : QHeaderView(Qt::Vertical, parent) {
    setSectionsClickable(true); // as a table's own
    setHighlightSections(true);
}

QSize GameNumbers::sizeHint() const {
    if (isHidden() || count() == 0)
        return QHeaderView::sizeHint();
    // Measures only the first and last sections and takes the larger of the two in each direction,
    // instead of measuring every section.
    return sectionSizeFromContents(0).expandedTo(sectionSizeFromContents(count() - 1));
}

void CardsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    const QVariant packed = index.data(kHandRole);
    const auto hand = packed.isValid() ? UnpackHand(packed.toLongLong()) : std::nullopt;
    // A missing value or one that does not unpack falls back to the base delegate, which draws the
    // text roles.
    if (!hand) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The selection and focus as any cell has them, then the cards over it.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    plain.text.clear();
    option.widget->style()->drawControl(QStyle::CE_ItemViewItem, &plain, painter, option.widget);
    const QRect cell = option.rect.adjusted(3, 2, -3, -2);
    const int h = cell.height();
    // Cards take the cell less 3 pixels at the sides and 2 at top and bottom, each two-thirds of
    // the height plus 6 and at least 14 wide. A 38-pixel cell gives h 34, w 28, and cards 30
    // pixels apart.
    const int w = std::max(14, h * 2 / 3 + 6);
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    for (std::size_t k = 0; k < hand->size(); ++k)
        painter->drawPixmap(QPoint(cell.left() + static_cast<int>(k) * (w + 2), cell.top()),
                            CardPicture((*hand)[k], w, h, option.font, ratio));
}

QPixmap CardsDelegate::CardPicture(Card c, int w, int h, const QFont& base, qreal ratio) const {
    // Drawn once for each card, size and pixel ratio (and font): a row paints as quickly as a copy.
    if (base != cardsFont_) {
        cards_.clear();
        cardsFont_ = base;
    }
    // The key packs rank and suit into 8 bits each, then width, height and the ratio in hundredths
    // into 16 bits each; a ratio of 1.5 puts 150 in the top field.
    const quint64 key = static_cast<quint64>(c.rank) | static_cast<quint64>(c.suit) << 8 |
                        static_cast<quint64>(w & 0xffff) << 16 | static_cast<quint64>(h & 0xffff) << 32 |
                        static_cast<quint64>(std::lround(ratio * 100) & 0xffff) << 48;
    if (const auto found = cards_.find(key); found != cards_.end())
        return found.value();
    // One pixel wider than the card, so the outline, offset by half a pixel, is not cut off on the
    // right.
    QPixmap picture(QSize(w + 1, h) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = base;
    // Half the height less one, at least 9 pixels: h 34 gives 16.
    font.setPixelSize(std::max(9, h / 2 - 1));
    font.setBold(true);
    painter.setFont(font);
    const QRectF card(0.5, 0.5, w, h - 1);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 3, 3);
    // Suits 2 and 3 are drawn red; any other suit is drawn black.
    painter.setPen(c.suit == 2 || c.suit == 3 ? QColor(200, 0, 0) : QColor(0, 0, 0));
    painter.drawText(card, Qt::AlignCenter, SuitSign(c.suit) + QLatin1Char('\n') + RankText(c.rank));
    painter.end();
    // Above four sets of 52 pictures the whole cache is dropped before the new picture is stored.
    if (cards_.size() > qsizetype{4} * 52) // a change of scale: the old sizes are done with
        cards_.clear();
    cards_.insert(key, picture);
    return picture;
}

QSize CardsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!index.data(kHandRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    // A fixed 34-pixel card gives 5 × (22 + 8) + 6 = 156 by 38. That fits five cards at the
    // 30-pixel spacing paint uses for that height, plus its 3-pixel side margins.
    const int h = 34;
    return {5 * (h * 2 / 3 + 8) + 6, h + 4};
}

} // namespace varnok::history
