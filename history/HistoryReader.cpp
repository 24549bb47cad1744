#include "history/HistoryReader.h"

#include "history/HandCodec.h"
#include "history/Schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace varnok::history {
namespace {

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (db)
            rc_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr);
    }
    ~Statement() { sqlite3_finalize(st_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Row() {
        if (st_)
            rc_ = sqlite3_step(st_);
        return st_ && rc_ == SQLITE_ROW;
    }
    // After the last Row(): whether every row was read (no error ended the reading).
    bool Finished() const { return st_ && rc_ == SQLITE_DONE; }
    void Bind(int index, std::int64_t value) {
        if (st_)
            sqlite3_bind_int64(st_, index, value);
    }
    std::int64_t Int(int column) const { return sqlite3_column_int64(st_, column); }
    double Double(int column) const { return sqlite3_column_double(st_, column); }
    // Ready to run again with new bindings.
    void Reset() {
        if (st_)
            sqlite3_reset(st_);
    }
    bool Null(int column) const { return sqlite3_column_type(st_, column) == SQLITE_NULL; }
    std::optional<Hand> HandAt(int column) const {
        return Null(column) ? std::nullopt : UnpackHand(Int(column));
    }

private:
    sqlite3_stmt* st_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

Figures& Row(std::vector<Figures>& rows, int opponent) {
    for (Figures& f : rows)
        if (f.opponent == opponent)
            return f;
    rows.push_back({});
    rows.back().opponent = opponent;
    return rows.back();
}

constexpr const char* kGameColumns =
    "id, at, opponent, dealt, dealt_code, hand, code, score, shown, shown_code, ante, stake, opponent_raise,"
    " player_raise, outcome, before, after, kept";

GameRow ReadGame(const Statement& st) {
    GameRow row;
    row.id = st.Int(0);
    row.at = st.Int(1);
    EndedGame& g = row.game;
    g.opponent = static_cast<int>(st.Int(2));
    g.dealt = st.HandAt(3).value_or(Hand{});
    g.dealtCode = static_cast<int>(st.Int(4));
    g.hand = st.HandAt(5).value_or(Hand{});
    g.code = static_cast<int>(st.Int(6));
    g.score = static_cast<int>(st.Int(7));
    g.shown = st.HandAt(8);
    g.shownCode = static_cast<int>(st.Int(9));
    g.ante = static_cast<Amount>(st.Int(10));
    g.stake = static_cast<Amount>(st.Int(11));
    g.raise = static_cast<Amount>(st.Int(12));
    g.playerRaise = static_cast<Amount>(st.Int(13));
    g.ending = static_cast<Ending>(st.Int(14));
    g.before = static_cast<Amount>(st.Int(15));
    g.after = static_cast<Amount>(st.Int(16));
    row.kept = static_cast<int>(st.Int(17));
    return row;
}

// A path as an SQLite URI: every byte but the unreserved ones and '/' escaped.
std::string FileUri(const std::string& path, const char* query) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || std::strchr("/._~-", c) != nullptr) {
            uri += c;
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        }
    }
    return uri + query;
}

bool CopyFile(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = out >= 0;
    char buffer[1 << 16];
    for (ssize_t n; ok && (n = ::read(in, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0 && ::write(out, buffer, static_cast<std::size_t>(n)) == n;
    }
    ::close(in);
    if (out >= 0 && ::close(out) != 0)
        ok = false;
    return ok;
}

// The hand's text, or nothing for a hand never dealt (NULL in the file, or not a hand at all).
std::string CsvHand(const Statement& st, int column) {
    const std::optional<Hand> hand = st.HandAt(column);
    return hand ? HandText(*hand) : std::string();
}

std::string Iso8601(std::int64_t at) {
    const auto seconds = static_cast<std::time_t>(at);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

HistoryReader::HistoryReader(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return; // nothing played yet: an empty history
    if (Open(path, SQLITE_OPEN_READONLY) || cause_ == FailureCause::Damaged)
        return;
    // Read in place it cannot be (no -shm can be made beside it): read it aside, or say why not.
    const std::string error = error_;
    const FailureCause cause = cause_;
    if (!OpenAside(path)) {
        error_ = error;
        cause_ = cause;
    }
}

bool HistoryReader::Open(const std::string& uri, int flags) {
    error_.clear();
    cause_ = FailureCause::None;
    int rc = sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 200);
        const int version = SchemaVersion(db_);
        if (version >= 0 && version < kSchemaVersion) {
            // Not yet brought up to date by a journal (it is, at the first write): nothing to show.
            sqlite3_close_v2(db_);
            db_ = nullptr;
            return true;
        }
        if (version >= 0)
            return true;
        rc = sqlite3_extended_errcode(db_);
    }
    Fail(rc, db_ ? sqlite3_system_errno(db_) : errno);
    return false;
}

void HistoryReader::Fail(int rc, int systemErrno) {
    error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    if (error_.empty())
        error_ = sqlite3_errstr(rc);
    cause_ = CauseOf(rc, systemErrno);
    if (cause_ == FailureCause::None)
        cause_ = FailureCause::Other;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool HistoryReader::OpenAside(const std::string& path) {
    struct stat wal {};
    const bool walEmpty = ::stat((path + "-wal").c_str(), &wal) != 0 || wal.st_size == 0;
    aside_ = true;
    if (walEmpty) // what the file holds is all there is: read it as it is, no -shm needed
        return Open(FileUri(path, "?immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    // Games wait in the -wal: a private copy of both, read where a -shm can be made.
    std::string pattern = (std::filesystem::temp_directory_path() / "varnok-history-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        return false;
    copyFolder_ = pattern;
    const std::string copy = copyFolder_ + "/history.sqlite";
    // The -wal first: a checkpoint meanwhile only moves its pages into the file copied after it.
    if (!CopyFile(path + "-wal", copy + "-wal") || !CopyFile(path, copy)) {
        error_ = std::strerror(errno);
        return false;
    }
    return Open(copy, SQLITE_OPEN_READONLY);
}

void HistoryReader::Interrupt() {
    if (db_)
        sqlite3_interrupt(db_);
}

HistoryReader::~HistoryReader() {
    sqlite3_close_v2(db_);
    if (!copyFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(copyFolder_, ignored);
    }
}

std::int64_t HistoryReader::GameCount() {
    Statement st(db_, "SELECT COUNT(*) FROM games");
    return st.Row() ? st.Int(0) : 0;
}

namespace {

// A stretch of games on the way to a column: one game, or one block of the summary.
struct Piece {
    std::int64_t first = 0, last = 0; // 0-based numbers of its first and last game
    Amount open = 0, close = 0, low = 0, high = 0;
    int opponent = 0, kept = 0;
    bool jump = false; // the money changed before one of its games
    std::int64_t reviewed = 0;
    double givenAway = 0;
};

// The review's sums from the first piece to each: prefix sums over the pieces in the games' order.
struct ReviewSums {
    std::vector<std::int64_t> first; // each piece's first game (0-based)
    std::vector<std::int64_t> reviewed{0};
    std::vector<double> givenAway{0.0};
    void Add(const Piece& piece) {
        first.push_back(piece.first);
        reviewed.push_back(reviewed.back() + piece.reviewed);
        givenAway.push_back(givenAway.back() + piece.givenAway);
    }
};

// Each column's window of the review: back from its last game over the last kReviewAverage games at
// least and its own games at least, in whole pieces.
void AddReviewWindows(Chart& chart, const ReviewSums& sums) {
    for (ChartColumn& c : chart.columns) {
        if (c.lastGame == 0)
            continue;
        const std::int64_t from =
            std::max<std::int64_t>(1, std::min(c.firstGame, c.lastGame - kReviewAverage + 1));
        // The pieces from the one holding `from` (0-based from - 1) to the one holding the last game.
        const auto begin = static_cast<std::size_t>(
            std::upper_bound(sums.first.begin(), sums.first.end(), from - 1) - sums.first.begin() - 1);
        const auto end = static_cast<std::size_t>(
            std::upper_bound(sums.first.begin(), sums.first.end(), c.lastGame - 1) - sums.first.begin());
        c.reviewFrom = sums.first[begin] + 1;
        c.reviewed = sums.reviewed[end] - sums.reviewed[begin];
        c.givenAway = sums.givenAway[end] - sums.givenAway[begin];
    }
}

void AddPiece(Chart& chart, const Piece& piece, std::int64_t width) {
    ChartColumn& c = chart.columns[static_cast<std::size_t>(piece.first * width / chart.games)];
    if (c.lastGame == 0) {
        c.open = piece.open;
        c.low = piece.low;
        c.high = piece.high;
        c.firstGame = piece.first + 1;
    }
    c.jump = c.jump || piece.jump;
    c.low = std::min(c.low, piece.low);
    c.high = std::max(c.high, piece.high);
    c.close = piece.close;
    c.lastGame = piece.last + 1;
    c.opponent = piece.opponent;
    c.kept = piece.kept;
    if (piece.first == 0 || c.low < chart.low)
        chart.low = c.low;
    if (piece.first == 0 || c.high > chart.high)
        chart.high = c.high;
}

} // namespace

std::pair<std::vector<Figures>, Chart> HistoryReader::CountAll(int columns, CountCache& cache,
                                                               bool reviewLater) {
    using Line = CountCache::Line;
    std::vector<Figures> rows;
    Chart chart;
    if (!db_) {
        cache = {};
        return {rows, chart};
    }
    // One snapshot for all that follows: a game written meanwhile is in every part or in none.
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    {
        // Kept by the database as each game is written: one row per opponent, then all together.
        Statement st(db_, "SELECT opponent, games, wins, losses, draws, folds, net, pot, kept, longest,"
                          " best_score, best_code, best_hand, COALESCE(reviewed, 0), COALESCE(given_away, 0)"
                          " FROM figures LEFT JOIN review_figures USING (opponent)"
                          " ORDER BY opponent < 0, opponent");
        while (st.Row()) {
            Figures& f = Row(rows, static_cast<int>(st.Int(0)));
            f.games = st.Int(1);
            f.wins = st.Int(2);
            f.losses = st.Int(3);
            f.draws = st.Int(4);
            f.folds = st.Int(5);
            f.net = st.Int(6);
            f.biggestPot = st.Int(7);
            f.kept = st.Int(8);
            f.longestRun = st.Int(9);
            f.bestScore = static_cast<int>(st.Int(10));
            if (f.bestScore >= 0) {
                f.bestCode = static_cast<int>(st.Int(11));
                f.bestHand = st.HandAt(12);
            }
            f.reviewed = st.Int(13);
            f.givenAway = st.Double(14);
        }
    }
    std::int64_t reviewed = 0;
    if (!rows.empty() && rows.back().opponent == -1) {
        chart.games = rows.back().games;
        reviewed = rows.back().reviewed;
    }
    chart.reviewed = reviewed;
    const std::int64_t n = chart.games;
    // As many columns as there are pixels, each keeping the extremes of its games: read from the
    // blocks when there are enough of them for every column, else from the games themselves.
    const std::int64_t width = std::min<std::int64_t>(std::max(columns, 0), n);
    chart.columns.resize(static_cast<std::size_t>(width));
    const Line line = width == 0 ? Line::None : n / kChartBlock >= width ? Line::Blocks : Line::Games;
    std::int64_t firstId = 0;
    if (n > 0) {
        Statement first(db_, "SELECT MIN(id) FROM games");
        firstId = first.Row() ? first.Int(0) : 0;
    }
    // What the last counting read stands only while the file only grew since (forgetting starts the
    // numbers again), and only for the same kind of pieces.
    bool afresh = line != cache.line || n < cache.games || firstId != cache.firstId;
    bool lateReview = false;
    if (!afresh && !cache.pieces.empty() && reviewed != cache.reviewed) {
        // The reviews added since are those of the games added since, unless older games were
        // reviewed meanwhile: then the review's sums of the blocks read before are read again (one
        // short pass), and the games read before, read again.
        Statement added(db_, "SELECT COUNT(*) FROM verdicts WHERE game > ?1 AND step = 0");
        added.Bind(1, cache.lastId);
        if (added.Row())
            lateReview = cache.reviewed + added.Int(0) != reviewed;
        else
            afresh = true;
        afresh = afresh || (lateReview && line != Line::Blocks);
    }
    if (afresh) {
        cache = {};
        cache.line = line;
        cache.firstId = firstId;
    }
    ReviewSums sums;
    // Few: a game waits for SAVE or the title only in the runs still open (a partial index). Marks only
    // ever go from undecided to kept or let go: the games that lost theirs since are the changed ones.
    std::vector<std::int64_t> undecided;
    bool whole = true; // every reading below read to its end: what is kept can be built on
    if (n > 0) {
        // In the index's order (an ORDER BY here would read every game instead).
        Statement open(db_, "SELECT id FROM games WHERE kept = 0");
        while (open.Row())
            undecided.push_back(open.Int(0));
        whole = open.Finished();
        std::sort(undecided.begin(), undecided.end());
    }
    chart.undecided = static_cast<std::int64_t>(undecided.size());
    std::int64_t changed = cache.lastId + 1; // the first game whose piece is to be read (again)
    const auto marked = std::find_if(cache.undecided.begin(), cache.undecided.end(), [&](std::int64_t id) {
        return !std::binary_search(undecided.begin(), undecided.end(), id);
    });
    if (marked != cache.undecided.end())
        changed = std::min(changed, *marked);
    cache.undecided = std::move(undecided);
    if (line == Line::Blocks) {
        const bool opening = cache.pieces.empty(); // nothing read before (or all forgotten)
        // The block of the last game read grows with the next games: it is read again too.
        changed = std::min(changed, cache.lastId);
        const auto stale = std::find_if(cache.pieces.begin(), cache.pieces.end(),
                                        [&](const CountCache::Piece& p) { return p.lastId >= changed; });
        const std::int64_t from = stale == cache.pieces.end()
                                      ? (cache.pieces.empty() ? 0 : cache.pieces.back().block + 1)
                                      : stale->block;
        cache.pieces.erase(stale, cache.pieces.end());
        cache.pieces.reserve(static_cast<std::size_t>(n / kChartBlock + 1));
        Statement st(db_, "SELECT block, last_id, open, close, low, high, opponent, kept, jump"
                          " FROM chart_blocks WHERE block >= ?1 ORDER BY block");
        st.Bind(1, from);
        const std::size_t kept = cache.pieces.size();
        while (st.Row()) {
            CountCache::Piece piece;
            piece.block = st.Int(0);
            piece.lastId = st.Int(1);
            piece.open = static_cast<Amount>(st.Int(2));
            piece.close = static_cast<Amount>(st.Int(3));
            piece.low = static_cast<Amount>(st.Int(4));
            piece.high = static_cast<Amount>(st.Int(5));
            piece.opponent = static_cast<int>(st.Int(6));
            piece.kept = static_cast<int>(st.Int(7));
            piece.jump = st.Int(8) != 0;
            cache.pieces.push_back(piece);
        }
        whole = whole && st.Finished();
        // The review's sums beside them, read in the same order and merged (one pass over each table
        // rather than a lookup per block). Read cold, all of them take longer than the money's blocks
        // (their pages lie scattered between the games'): left for the next counting when asked.
        const bool allReview = lateReview || cache.reviewOwed || kept == 0;
        if (reviewLater && (opening || cache.reviewOwed) && reviewed > 0) {
            cache.reviewOwed = chart.reviewOwed = true;
        } else {
            Statement review(db_, "SELECT block, reviewed, given_away FROM review_blocks WHERE block >= ?1"
                                  " ORDER BY block");
            review.Bind(1, allReview ? 0 : from);
            for (std::size_t k = allReview ? 0 : kept; review.Row();) {
                while (k < cache.pieces.size() && cache.pieces[k].block < review.Int(0))
                    ++k;
                if (k < cache.pieces.size() && cache.pieces[k].block == review.Int(0)) {
                    cache.pieces[k].reviewed = review.Int(1);
                    cache.pieces[k].givenAway = review.Double(2);
                }
            }
            whole = whole && review.Finished();
            cache.reviewOwed = false;
        }
        for (const CountCache::Piece& block : cache.pieces) {
            Piece piece;
            piece.first = block.block * kChartBlock;
            if (piece.first >= n)
                break;
            piece.last = std::min(piece.first + kChartBlock, n) - 1;
            piece.open = block.open;
            piece.close = block.close;
            piece.low = block.low;
            piece.high = block.high;
            piece.opponent = block.opponent;
            piece.kept = block.kept;
            piece.jump = block.jump;
            piece.reviewed = block.reviewed;
            piece.givenAway = block.givenAway;
            AddPiece(chart, piece, width);
            sums.Add(piece);
        }
    } else if (line == Line::Games) {
        const auto stale = std::find_if(cache.pieces.begin(), cache.pieces.end(),
                                        [&](const CountCache::Piece& p) { return p.lastId >= changed; });
        cache.pieces.erase(stale, cache.pieces.end());
        Statement st(db_, "SELECT id, before, after, opponent, kept,"
                          " EXISTS (SELECT 1 FROM verdicts WHERE game = games.id),"
                          " (SELECT TOTAL(MAX(0, best_value - value)) FROM verdicts WHERE game = games.id)"
                          " FROM games WHERE id >= ?1 ORDER BY id");
        st.Bind(1, changed);
        while (static_cast<std::int64_t>(cache.pieces.size()) < n && st.Row()) {
            CountCache::Piece game;
            game.lastId = st.Int(0);
            game.open = static_cast<Amount>(st.Int(1));
            game.close = static_cast<Amount>(st.Int(2));
            game.opponent = static_cast<int>(st.Int(3));
            game.kept = static_cast<int>(st.Int(4));
            game.reviewed = st.Int(5);
            game.givenAway = st.Double(6);
            cache.pieces.push_back(game);
        }
        whole = whole && (static_cast<std::int64_t>(cache.pieces.size()) == n || st.Finished());
        Amount previous = 0;
        for (std::size_t i = 0; i < cache.pieces.size(); ++i) {
            const CountCache::Piece& game = cache.pieces[i];
            Piece piece;
            piece.first = piece.last = static_cast<std::int64_t>(i);
            piece.open = game.open;
            piece.close = game.close;
            piece.low = std::min(piece.open, piece.close);
            piece.high = std::max(piece.open, piece.close);
            piece.opponent = game.opponent;
            piece.kept = game.kept;
            piece.jump = i > 0 && piece.open != previous;
            piece.reviewed = game.reviewed;
            piece.givenAway = game.givenAway;
            previous = piece.close;
            AddPiece(chart, piece, width);
            sums.Add(piece);
        }
    }
    if (!sums.first.empty())
        AddReviewWindows(chart, sums);
    if (!cache.pieces.empty())
        cache.lastId = cache.pieces.back().lastId;
    cache.games = n;
    cache.reviewed = reviewed;
    if (n > 0) {
        if (cache.firstAt == 0) {
            Statement first(db_, "SELECT at FROM games ORDER BY id LIMIT 1");
            cache.firstAt = first.Row() ? first.Int(0) : 0;
        }
        chart.firstAt = cache.firstAt;
        Statement last(db_, "SELECT at FROM games ORDER BY id DESC LIMIT 1");
        chart.lastAt = last.Row() ? last.Int(0) : 0;
    }
    if (width > 0) {
        Statement marks(db_,
                        "SELECT id, kind, game FROM moments WHERE kind IN (1, 2, 7) AND id > ?1 ORDER BY id");
        marks.Bind(1, cache.lastMoment);
        while (marks.Row()) {
            cache.lastMoment = marks.Int(0);
            cache.moments.push_back(
                {static_cast<int>(marks.Int(1)), marks.Null(2) ? std::nullopt : std::optional(marks.Int(2))});
        }
        for (const CountCache::Moment& moment : cache.moments) {
            const std::int64_t played = moment.game ? *moment.game - firstId + 1 : 0; // games before it
            if (played < 0 || played >= n)
                continue; // nothing played after it (yet)
            chart.marks.push_back({moment.kind, static_cast<std::size_t>(played * width / n)});
        }
        whole = whole && marks.Finished();
    }
    if (!whole)
        cache = {}; // a reading cut short (interrupted, a fault): the next reads all again
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    return {rows, chart};
}

std::vector<GameRow> HistoryReader::LastGames(int opponent, int limit) {
    std::vector<GameRow> rows;
    const std::string sql = std::string("SELECT ") + kGameColumns + " FROM games" +
                            (opponent >= 0 ? " WHERE opponent = ?2" : "") + " ORDER BY id DESC LIMIT ?1";
    Statement st(db_, sql.c_str());
    st.Bind(1, limit);
    if (opponent >= 0)
        st.Bind(2, opponent);
    while (st.Row())
        rows.push_back(ReadGame(st));
    // Each game's review, in the order its choices were made.
    Statement verdicts(
        db_, "SELECT phase, act, yen, exchange, value, best_act, best_yen, best_exchange,"
             " best_value, cards, money, stake, opponent_raise, face_deal, face_exchange, raise_face"
             " FROM verdicts WHERE game = ?1 ORDER BY step");
    for (GameRow& row : rows) {
        verdicts.Bind(1, row.id);
        while (verdicts.Row()) {
            GameVerdict v;
            v.phase = static_cast<int>(verdicts.Int(0));
            v.act = static_cast<int>(verdicts.Int(1));
            v.yen = static_cast<Amount>(verdicts.Int(2));
            v.exchange = static_cast<unsigned>(verdicts.Int(3));
            v.value = verdicts.Double(4);
            v.bestAct = static_cast<int>(verdicts.Int(5));
            v.bestYen = static_cast<Amount>(verdicts.Int(6));
            v.bestExchange = static_cast<unsigned>(verdicts.Int(7));
            v.bestValue = verdicts.Double(8);
            if (const std::optional<Hand> cards = verdicts.HandAt(9))
                v.cards = *cards;
            v.money = static_cast<Amount>(verdicts.Int(10));
            v.stake = static_cast<Amount>(verdicts.Int(11));
            v.raise = static_cast<Amount>(verdicts.Int(12));
            v.faceAfterDeal = static_cast<int>(verdicts.Int(13));
            v.faceAfterExchange = verdicts.Null(14) ? -1 : static_cast<int>(verdicts.Int(14));
            v.raiseFace = verdicts.Null(15) ? -1 : static_cast<int>(verdicts.Int(15));
            row.verdicts.push_back(v);
        }
        verdicts.Reset();
    }
    Statement seen(db_, "SELECT EXISTS (SELECT 1 FROM choices WHERE game = ?1)");
    for (GameRow& row : rows) {
        if (!row.verdicts.empty())
            continue;
        seen.Bind(1, row.id);
        row.seenKept = seen.Row() && seen.Int(0) != 0;
        seen.Reset();
    }
    return rows;
}

std::vector<GameRow> HistoryReader::Unreviewed(int limit) {
    std::vector<GameRow> rows;
    const std::string sql = std::string("SELECT ") + kGameColumns +
                            " FROM games WHERE NOT EXISTS (SELECT 1 FROM verdicts WHERE game = games.id)"
                            " ORDER BY id DESC LIMIT ?1";
    Statement st(db_, sql.c_str());
    st.Bind(1, limit);
    while (st.Row())
        rows.push_back(ReadGame(st));
    Statement choices(db_, "SELECT phase, act, yen, exchange, cards, money, stake, opponent_raise, face_deal,"
                           " face_exchange, raise_face FROM choices WHERE game = ?1 ORDER BY step");
    for (GameRow& row : rows) {
        choices.Bind(1, row.id);
        while (choices.Row()) {
            GameVerdict v;
            v.phase = static_cast<int>(choices.Int(0));
            v.act = static_cast<int>(choices.Int(1));
            v.yen = static_cast<Amount>(choices.Int(2));
            v.exchange = static_cast<unsigned>(choices.Int(3));
            if (const std::optional<Hand> cards = choices.HandAt(4))
                v.cards = *cards;
            v.money = static_cast<Amount>(choices.Int(5));
            v.stake = static_cast<Amount>(choices.Int(6));
            v.raise = static_cast<Amount>(choices.Int(7));
            v.faceAfterDeal = static_cast<int>(choices.Int(8));
            v.faceAfterExchange = choices.Null(9) ? -1 : static_cast<int>(choices.Int(9));
            v.raiseFace = choices.Null(10) ? -1 : static_cast<int>(choices.Int(10));
            row.choices.push_back(v);
        }
        choices.Reset();
        row.seenKept = !row.choices.empty();
    }
    return rows;
}

HistoryReader::ExportFailure HistoryReader::ExportCsv(const std::string& path, int opponent) {
    if (!Ok())
        return {cause_, error_};
    const auto systemFailure = [](int error) {
        const FailureCause cause = CauseOf(SQLITE_IOERR, error);
        return ExportFailure{cause, std::strerror(error)};
    };
    // Written beside its name and renamed there only when complete: no file holds half an export.
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data()); // 0600, as the journal itself
    if (fd < 0)
        return systemFailure(errno);
    std::FILE* out = ::fdopen(fd, "w");
    if (!out) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        return systemFailure(error);
    }
    const std::string where = opponent >= 0 ? " WHERE opponent = ?1" : "";
    // One snapshot: the rows counted are the rows written.
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    std::int64_t expected = 0;
    if (db_) {
        Statement count(db_, ("SELECT COUNT(*) FROM games" + where).c_str());
        if (opponent >= 0)
            count.Bind(1, opponent);
        expected = count.Row() ? count.Int(0) : -1;
    }
    std::fputs("id,at,opponent,dealt,dealt_code,hand,code,score,shown,shown_code,ante,stake,opponent_raise,"
               "player_raise,outcome,before,after,kept\r\n",
               out);
    std::int64_t written = 0;
    bool readAll = db_ == nullptr;
    if (db_) {
        const std::string sql =
            std::string("SELECT ") + kGameColumns + " FROM games" + where + " ORDER BY id";
        Statement st(db_, sql.c_str());
        if (opponent >= 0)
            st.Bind(1, opponent);
        while (st.Row()) {
            const GameRow r = ReadGame(st);
            const EndedGame& g = r.game;
            std::fprintf(out, "%lld,%s,%d,%s,%d,%s,%d,%d,%s,%s,%d,%d,%d,%d,%d,%d,%d,%d\r\n",
                         static_cast<long long>(r.id), Iso8601(r.at).c_str(), g.opponent,
                         CsvHand(st, 3).c_str(), g.dealtCode, CsvHand(st, 5).c_str(), g.code, g.score,
                         CsvHand(st, 8).c_str(), g.shown ? std::to_string(g.shownCode).c_str() : "", g.ante,
                         g.stake, g.raise, g.playerRaise, static_cast<int>(g.ending), g.before, g.after,
                         r.kept);
            ++written;
        }
        readAll = st.Finished();
    }
    ExportFailure failure;
    if (!readAll || written != expected)
        failure = {cause_ == FailureCause::None ? FailureCause::Other : cause_,
                   db_ ? sqlite3_errmsg(db_) : "?"};
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    const bool flushed = std::fflush(out) == 0 && std::ferror(out) == 0 && ::fsync(::fileno(out)) == 0;
    const int flushError = errno;
    const bool closed = std::fclose(out) == 0;
    const int closeError = errno;
    if (failure.cause == FailureCause::None && !flushed)
        failure = systemFailure(flushError);
    else if (failure.cause == FailureCause::None && !closed)
        failure = systemFailure(closeError);
    if (failure.cause == FailureCause::None && ::rename(temporary.c_str(), path.c_str()) != 0)
        failure = systemFailure(errno);
    if (failure.cause != FailureCause::None)
        ::unlink(temporary.c_str());
    return failure;
}

} // namespace varnok::history
