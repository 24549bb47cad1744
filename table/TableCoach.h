#pragma once
// The coach at the table: the HINT button, the advice area above the hint panel, the marks of the
// advised exchange on the player's cards, and the line that looks back after a showdown. It watches
// what the table shows (faces, lines, panels) and never touches the game: advice is shown, never
// acted on. The sums run on a worker thread; a new phase cancels them. Once HINT has been pressed in
// this run, the advice of every panel is worked out as the panel opens, at low priority, so that the
// key shows it at once; a player who never asks pays nothing for it. Asked before it is worked out,
// a first answer from a sixteenth of the deals comes at once, in grey and described as rough, until
// the whole one replaces it.

#include "coach/Coach.h"
#include "coach/Sight.h"
#include "core/GameState.h"
#include "flow/FlowObserver.h"
#include "flow/Lines.h"
#include "ui/ActionButton.h"
#include "ui/Handover.h"

#include <QObject>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace varnok {

// The table's controls the coach builds on and reads, handed over by the window that made them.
struct CoachPlaces {
    QWidget* side;                           // the side panel, where HINT goes
    std::array<QLabel*, kSlots> playerCards; // the marks of the advised exchange sit on them
    std::array<QLineEdit*, 5> stakeBoxes;    // by panel: the raise being typed moves the advice
    QWidget* dataButton;                     // HINT goes between DATA and HELP in the Tab order
    QWidget* helpButton;
};

class TableCoach : public QObject, public FlowObserver {
    Q_OBJECT

public:
    // Builds its controls on `table` (the window) and the places it is given.
    TableCoach(QWidget& table, const CoachPlaces& places, const GameState& state);
    ~TableCoach() override;

    // Puts HINT between DATA and HELP in the Tab order (after the window set its own).
    void JoinTabOrder();

    // What the table shows, as it shows it.
    void Face(varnok::Face face) override;
    void Said(const Line& line) override;
    void Panel(std::optional<varnok::Panel> panel) override;
    // The HINT button's name, the marks and the advice on show in the language of the moment.
    void Retranslate();
    // The player marked or unmarked a card: the figures of the current marking follow.
    void MarksChanged();
    // The table wrote the stake box (+, -, the arrow keys): the RAISE figures follow, as they do typing.
    void StakeShown();
    // DRAW is about to exchange the marked cards: the exchange the look back judges. Not read from the
    // cards afterwards, as a discarded card may come back into its own slot.
    void Exchanging();

    // HINT: the advice for the panel on show, or away with it when it is shown.
    void Ask();

    ActionButton* button() const { return hintButton_; }
    bool Showing() const;
    // The advice on show is a first answer, the whole one still being worked out.
    bool ShowingFirstAnswer() const { return Showing() && first_; }

signals:
    // The advice is on screen: tests and the benchmark wait for it.
    void adviceShown();
    // The advice of the panel on show is worked out, before it was asked for.
    void adviceReady();
    // After a showdown, once the advice of its draw is known: whether a line looks back, and the
    // exchange it judged (the one made).
    void lookBackDecided(bool shown, unsigned judged);

private:
    struct Job;
    // An answer worked out on a job's thread, waiting for this one: a first answer or the whole.
    struct Answer {
        int generation = 0;
        coach::Advice advice;
        bool lookBack = false;
        bool first = false;
    };
    void Start(const coach::Seen& seen, bool lookBack, bool ahead);
    // The jobs' answers, taken on this thread as they come.
    Q_INVOKABLE void TakeAnswers();
    void Finished(int generation, const coach::Advice& advice, bool lookBack);
    void ShowAdvice(const coach::Advice& advice);
    void FirstAnswer(int generation, const coach::Advice& advice);
    // The advice on show is a first answer (grey, described as rough) or the whole one.
    void MarkFirst(bool first);
    // The advice on show, made again by `text` when the language changes.
    void Show(std::function<QString()> text);
    void Put();
    void Hide();
    void MarkCards(std::optional<unsigned> exchange);
    void RefreshRaise();
    void CancelHint();
    void Retire(std::unique_ptr<Job>& slot);
    void LookBack();

    const GameState& state_;
    CoachPlaces places_;
    ActionButton* hintButton_ = nullptr;
    QWidget* adviceShape_ = nullptr;
    QLabel* adviceText_ = nullptr;
    std::function<QString()> adviceMaker_;
    std::array<QLabel*, kSlots> marks_{};

    coach::SightWatch watch_;
    std::optional<varnok::Panel> panel_;
    int generation_ = 0; // bumped at every phase change: late answers of an earlier phase are dropped
    std::optional<coach::Advice> advice_;            // on show
    std::optional<coach::Advice> prepared_;          // this panel's, worked out (asked or ahead)
    bool asked_ = false;                             // HINT pressed and not yet taken away
    bool first_ = false;                             // the advice on show is a first answer
    Handover<Answer> answers_{*this, "TakeAnswers"}; // before the jobs: it outlives their threads
    // The hint's work (asked, and begun ahead as the panel opened), and the work for the look back
    // (the draw's advice, taken as the draw opens).
    std::unique_ptr<Job> hintJob_;
    std::unique_ptr<Job> aheadJob_;
    std::unique_ptr<Job> lookJob_;
    std::vector<std::unique_ptr<Job>> retired_; // cancelled, not yet joined
    std::optional<coach::Advice> drawAdvice_;
    bool showdown_ = false;   // this deal ended in a showdown
    bool lookedBack_ = false; // and the look back was decided
    unsigned exchanged_ = 0;  // the slots the player exchanged in this deal
};

} // namespace varnok
