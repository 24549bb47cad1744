// What the review of each game costs the table's thread: one game on the headless table by a plain
// policy (the stake shown, no exchange, a call), with nothing watching, and with the review watching
// the flow and handing its choices over as the game ends (the judging itself is left to the
// journal's thread and is not timed). The difference is the table's cost per finished game.
#include "coach/Review.h"
#include "flow/Controller.h"
#include "flow/HeadlessScreen.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace {

using namespace varnok;

// A quiet table that tells the review what it shows, when there is one.
class WatchedScreen final : public QuietScreen {
public:
    WatchedScreen(GameState& state, FlowObserver* watch) : QuietScreen(state), watch_(watch) {}
    void ShowFace(int, Face face) override {
        if (watch_)
            watch_->Face(face);
    }
    void ShowMsg(const Line& line) override {
        if (watch_)
            watch_->Said(line);
    }
    void ShowPanel(Panel panel, const Line&) override {
        if (watch_)
            watch_->Panel(panel);
    }
    void HidePanels() override {
        if (watch_)
            watch_->Panel(std::nullopt);
    }

private:
    FlowObserver* watch_;
};

// Hands each game over as the journal's log does: with the choices to review, or alone.
class HandOver final : public GameLog {
public:
    explicit HandOver(coach::ReviewWatch* review) : review_(review) {}
    void GameEnded(const EndedGame& game) override {
        std::function<std::size_t()> later;
        if (review_)
            later = [choices = review_->Ended(game)] { return choices.size(); };
        benchmark::DoNotOptimize(later);
        benchmark::DoNotOptimize(game);
    }
    void Shortage(int, Amount, Amount) override {}

private:
    coach::ReviewWatch* review_;
};

// Argument: 0 nothing watches, 1 the review watches.
void BM_GameOnTheTable(benchmark::State& bench) {
    ClockRandom random(2026);
    Game game(random);
    std::optional<coach::ReviewWatch> review;
    if (bench.range(0) == 1)
        review.emplace(game.state);
    WatchedScreen screen(game.state, review ? &*review : nullptr);
    HandOver log(review ? &*review : nullptr);
    std::optional<Controller> flow;
    for (auto _ : bench) {
        if (!flow || flow->Finished() || game.state.Money < 200) {
            game.state.Money = 1000;
            flow.emplace(game, screen);
            flow->SetLog(&log);
            flow->Load();
        }
        flow->Start();
        if (flow->VisiblePanel() == Panel::Bet)
            flow->Bet();
        if (flow->VisiblePanel() == Panel::Draw)
            flow->Call(Panel::Draw);
        if (const std::optional<Panel> panel = flow->VisiblePanel();
            panel == Panel::AnswerRaise || panel == Panel::SecondBet)
            flow->Call(*panel);
    }
    bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_GameOnTheTable)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
