#pragma once
// What the history window reads from the journal: the player's figures (counted by the database),
// the money line reduced to the columns a chart has, the last games, and a CSV export. Its own
// read-only connection: reading never blocks the table's writes (WAL), and never changes the file.

#include "core/EndedGame.h"
#include "history/Failure.h"
#include "history/GameVerdict.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace varnok::history {

struct Figures {
    int opponent = -1; // -1: all opponents together
    std::int64_t games = 0, wins = 0, losses = 0, draws = 0, folds = 0;
    std::int64_t kept = 0;       // games a SAVE kept
    std::int64_t net = 0;        // yen won less yen lost
    std::int64_t biggestPot = 0; // the most yen on the table at a game's end
    std::int64_t longestRun = 0; // wins in a row
    int bestScore = -1;          // the player's best final hand: score, code and cards (-1: none)
    int bestCode = 0;
    std::optional<Hand> bestHand;
    double PerGame() const { return games ? static_cast<double>(net) / static_cast<double>(games) : 0; }
    // The coach's review: the games it judged, and the yen their choices gave away against its best.
    std::int64_t reviewed = 0;
    double givenAway = 0;
    double GivenAwayPerGame() const { return reviewed ? givenAway / static_cast<double>(reviewed) : 0; }
};

// One column of the chart: the games that fall on it, their money at the first's start and the last's
// end, the extremes between, and the mark and opponent of the last.
struct ChartColumn {
    bool operator==(const ChartColumn&) const = default; // drawn alike
    Amount open = 0, close = 0, low = 0, high = 0;
    int opponent = 0;
    int kept = 0;                             // 0 undecided, 1 kept by SAVE, 2 let go
    std::int64_t firstGame = 0, lastGame = 0; // 1-based numbers in the history
    bool jump = false; // the money changed between this column's games and the ones before
    // The coach's review over time: the games from `reviewFrom` to the column's last (the last 100
    // at least, the column's own games at least, whole blocks when read from them), how many of them
    // it reviewed and the yen they gave away against its best.
    std::int64_t reviewFrom = 0;
    std::int64_t reviewed = 0;
    double givenAway = 0;
    double GivenAwayPerGame() const { return reviewed ? givenAway / static_cast<double>(reviewed) : 0; }
};

// The games the line of the yen given away averages over, at the least.
inline constexpr std::int64_t kReviewAverage = 100;

struct ChartMark {
    int kind = 0; // MomentKind
    std::size_t column = 0;
};

struct Chart {
    std::int64_t games = 0;
    std::int64_t undecided = 0;           // games no SAVE kept and no return let go (yet)
    std::int64_t firstAt = 0, lastAt = 0; // when the first and the last game ended
    Amount low = 0, high = 0;
    std::vector<ChartColumn> columns;
    std::vector<ChartMark> marks;
    // The games reviewed in all; and whether the columns' review is still to be read (a counting that
    // left it for later): then the columns carry none yet, and the next counting brings it.
    std::int64_t reviewed = 0;
    bool reviewOwed = false;
};

// What one counting (CountAll) keeps for the next: the money line as it was read, so that the next
// reads only the games added since and the stretches whose marks changed since (SAVE and the title
// mark games after they were written, and only games not yet decided). Empty, the next reads all.
struct CountCache {
    enum class Line { None, Games, Blocks } line = Line::None; // what the pieces are
    struct Piece {
        std::int64_t block = 0;  // its number (blocks); games are numbered by their place
        std::int64_t lastId = 0; // the id of its last game
        Amount open = 0, close = 0, low = 0, high = 0;
        int opponent = 0, kept = 0;
        bool jump = false;         // blocks: the money changed before one of its games
        std::int64_t reviewed = 0; // its games the coach reviewed, and the yen they gave away
        double givenAway = 0;
    };
    std::vector<Piece> pieces;
    std::int64_t games = 0, firstId = 0, firstAt = 0, lastId = 0;
    std::vector<std::int64_t> undecided; // the games no mark had, by id
    // The games reviewed in all, as counted then: a review of older games since (a late one) shows
    // as more than the games added since bring, and then the pieces are read again.
    std::int64_t reviewed = 0;
    bool reviewOwed = false; // the pieces' review was left for later: the next reads all of it
    std::int64_t lastMoment = 0;
    struct Moment {
        int kind = 0;                     // NEW, LOAD or CLEAR
        std::optional<std::int64_t> game; // the last game before it
    };
    std::vector<Moment> moments;
};

struct GameRow {
    std::int64_t id = 0, at = 0;
    EndedGame game;
    int kept = 0;
    std::vector<GameVerdict> verdicts; // the coach's review of its choices, when it has one
    // Without a review: what was seen at each choice, when it was kept (else it cannot be reviewed:
    // it was written before that was kept). LastGames says only whether; Unreviewed reads them.
    bool seenKept = false;
    std::vector<GameVerdict> choices;
};

class HistoryReader {
public:
    explicit HistoryReader(const std::string& path);
    ~HistoryReader();
    HistoryReader(const HistoryReader&) = delete;
    HistoryReader& operator=(const HistoryReader&) = delete;

    // Whether the file could be opened and read; the reason when not. A missing file is an empty
    // history, not a failure.
    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }
    FailureCause Cause() const { return cause_; }
    // Whether the file is read through a private copy (or as it is, with no -wal).
    bool ReadAside() const { return aside_; }
    // Whether there is a file of the current version to read (else an empty history is shown).
    bool Reading() const { return db_ != nullptr; }

    std::int64_t GameCount();
    // One row per opponent played, then the row of all together.
    std::vector<Figures> PlayerFigures() { return CountAll(0).first; }
    Chart MoneyChart(int columns) { return CountAll(columns).second; }
    // Both at once, from one snapshot: the figures the file keeps per opponent as games are written,
    // and the chart's columns from its blocks of games (or from the games, when they are few).
    std::pair<std::vector<Figures>, Chart> CountAll(int columns) {
        CountCache fresh;
        return CountAll(columns, fresh);
    }
    // The same, reading only what changed since the counting that left `cache` (and leaving it for
    // the next); what it gives is what a fresh counting gives. With `reviewLater`, a counting that
    // would read the review's sums of every block (the first, on opening) leaves them for the next
    // and says so (Chart::reviewOwed): the money and the figures come without that wait.
    std::pair<std::vector<Figures>, Chart> CountAll(int columns, CountCache& cache, bool reviewLater = false);
    // The newest first; `opponent` -1 for all.
    std::vector<GameRow> LastGames(int opponent, int limit);
    // The newest `limit` games without a review, newest first, each with what was seen at its
    // choices when that was kept.
    std::vector<GameRow> Unreviewed(int limit);
    // Every game (of `opponent`, or all), oldest first, to `path` (bytes), made 0600: the whole file
    // or, on any failure, no file (a file already there is left as it was). Empty, or what failed.
    struct ExportFailure {
        FailureCause cause = FailureCause::None;
        std::string detail; // the system's or SQLite's words
    };
    ExportFailure ExportCsv(const std::string& path, int opponent);
    // Ends a query running on another thread at once (it returns what it had); thread-safe.
    void Interrupt();

private:
    bool Open(const std::string& uri, int flags);
    bool OpenAside(const std::string& path);
    void Fail(int rc, int systemErrno);
    sqlite3* db_ = nullptr;
    std::string error_;
    FailureCause cause_ = FailureCause::None;
    bool aside_ = false;
    std::string copyFolder_; // the private copy's folder, removed with the reader
};

} // namespace varnok::history
