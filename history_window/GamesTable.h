#pragma once
// The last games as a table model over rows read from the journal, and a delegate that draws the
// hands as small cards. The model's text of a hand (suits and ranks in words) is what a screen
// reader reads and what a copy takes.

#include "history/HistoryReader.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QHeaderView>
#include <QPixmap>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <vector>

namespace varnok::history {

enum GameColumn {
    kWhen,
    kOpponent,
    kDealt,
    kHand,
    kShown,
    kResult,
    kStakes,
    kMoney,
    kKept,
    kReview,
    kColumns
};

class GamesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetRows(std::vector<GameRow> rows);
    // The rows read again: the games added since come in at the top and as many leave at the bottom,
    // and a mark that changed is told in its cell, so that the view keeps its place and its choice.
    // The rows added, or -1 when the rows did not follow on from these and all were replaced.
    int Update(std::vector<GameRow> rows);
    const GameRow& Row(int row) const { return rows_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<GameRow> rows_;
};

// The coach's review of a game in words, each choice with its verdict ("2枚交換：最善より−12円（最善は
// 3枚交換）"), or that it has none yet (`seenKept`: what was seen at its choices was kept), or that it
// cannot have one (written before that was kept).
QString ReviewText(const std::vector<GameVerdict>& verdicts, bool seenKept = true);

// The hand of a cell as words: "スペードのA、ハートの10、…(ワンペア)".
QString SpokenHand(const Hand& hand, int code);

class CardsDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap CardPicture(Card card, int w, int h, const QFont& base, qreal ratio) const;
    mutable QHash<quint64, QPixmap> cards_;
    mutable QFont cardsFont_;
};

// The other cells: drawn as any cell, with their text laid out once and kept, so that the rows that
// move down one when a game is added are painted without laying their words out again.
class TextDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    mutable QHash<QString, QStaticText> texts_;
};

// The games' numbers down the side of the list. As wide as the widest number: the list is newest
// first, so the widest is the first row's, and that and the last are measured instead of every row
// (which took longer than anything else after a game was added).
class GameNumbers final : public QHeaderView {
public:
    explicit GameNumbers(QWidget* parent);
    QSize sizeHint() const override;
};

// The role under which a hand column gives its cards (QVariant of a packed hand, or none).
inline constexpr int kHandRole = Qt::UserRole + 1;

} // namespace varnok::history
