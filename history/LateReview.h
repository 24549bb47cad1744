#pragma once
// The review of games written without one (before reviews were kept, or kept aside when the program
// ended), started by the player: the newest of them, judged one by one on a thread of its own, each
// game's verdicts handed to the journal as soon as they are made, so that a review stopped half way
// keeps the games it finished. A game whose choices were not kept (what the player saw then) is
// counted as one that cannot be reviewed, never judged from less.

#include "history/HistoryReader.h"
#include "history/Journal.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace varnok::history {

// The most games one review takes, the newest first.
inline constexpr int kLateReviewGames = 1000;

struct LateReviewProgress {
    int found = 0;           // games without a review among the newest kLateReviewGames
    int reviewable = 0;      // of them, those whose choices were kept
    int done = 0;            // reviewed so far
    double secondsLeft = -1; // at the pace so far; -1 before the first game is done
    bool searching = true;   // the games are still being looked for
    bool finished = false;   // nothing more comes (all done, stopped, or the file could not be read)
    bool cancelled = false;
};

// The verdicts of one game from what was seen at its choices (`game.choices`); none when `cancel`
// was set meanwhile. Runs on the review's thread.
using LateJudge =
    std::function<std::vector<GameVerdict>(const GameRow& game, const std::atomic<bool>& cancel)>;

class LateReview {
public:
    // `progress` runs on the review's thread after each step.
    LateReview(std::string path, Journal& journal, LateJudge judge,
               std::function<void(const LateReviewProgress&)> progress);
    // Stops at once (the game being judged is let go) and waits for the thread.
    ~LateReview();
    LateReview(const LateReview&) = delete;
    LateReview& operator=(const LateReview&) = delete;

    void Cancel() { cancel_ = true; }

private:
    void Run();

    std::string path_;
    Journal& journal_;
    LateJudge judge_;
    std::function<void(const LateReviewProgress&)> progress_;
    std::atomic<bool> cancel_{false};
    std::jthread thread_; // last: it starts when all above is there
};

} // namespace varnok::history
