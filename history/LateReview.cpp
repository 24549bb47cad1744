/*
 * Runs a player-started review on its own thread: the constructor starts Run, which reads the
 * newest unreviewed games, reports how many were found and how many can be reviewed, then judges
 * each game whose choices were kept and hands its verdicts to the journal at once, reporting after
 * each game. The destructor sets the shared cancel flag and joins.
 */
#include "history/LateReview.h"

#include <chrono>

namespace varnok::history {

LateReview::LateReview(std::string path, Journal& journal, LateJudge judge,
                       std::function<void(const LateReviewProgress&)> progress)
    : path_(std::move(path)), journal_(journal), judge_(std::move(judge)), progress_(std::move(progress)),
      thread_([this] { Run(); }) {}

LateReview::~LateReview() {
    cancel_ = true;
    if (thread_.joinable())
        thread_.join();
}

void LateReview::Run() {
    LateReviewProgress progress;
    std::vector<GameRow> games;
    {
        // The reader lives only in this block, so it is destroyed before the long judging loop
        // starts.
        HistoryReader reader(path_);
        games = reader.Unreviewed(kLateReviewGames);
    }
    progress.searching = false;
    progress.found = static_cast<int>(games.size());
    for (const GameRow& game : games)
        progress.reviewable += game.seenKept ? 1 : 0;
    progress_(progress);
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    for (const GameRow& game : games) {
        if (cancel_)
            break;
        if (!game.seenKept)
            continue;
        std::vector<GameVerdict> verdicts = judge_(game, cancel_);
        if (cancel_)
            break; // a review cut short would judge on too few deals: the game waits for the next
        // No verdicts: nothing is written and the game does not count toward done.
        if (verdicts.empty())
            continue;
        journal_.AddVerdicts(game.id, std::move(verdicts));
        ++progress.done;
        const double spent = std::chrono::duration<double>(Clock::now() - start).count();
        // Average pace times games left: 10 s spent over 2 done with 6 reviewable gives 10 / 2 * 4
        // = 20 s.
        progress.secondsLeft = spent / progress.done * (progress.reviewable - progress.done);
        progress_(progress);
    }
    // The last report is always sent, whether the loop ended, was cancelled or found nothing.
    progress.cancelled = cancel_;
    progress.finished = true;
    progress.secondsLeft = 0;
    progress_(progress);
}

} // namespace varnok::history
