#include "table/TableCoach.h"

#include "coach/LowPriority.h"
#include "flow/StakeNumber.h"
#include "table/CoachTexts.h"
#include "ui/AccessibleTree.h"
#include "ui/ActionButton.h"
#include "ui/Announcement.h"
#include "ui/JapaneseFont.h"
#include "ui/LayoutRect.h"
#include "ui/RoundedShape.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace varnok {
namespace {

// HINT has been pressed in this run: from then on each panel's advice is worked out as it opens.
bool askedThisRun = false;

} // namespace

// One piece of work on its own thread, cancelled (and joined) when it goes.
struct TableCoach::Job {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::jthread thread;
    ~Job() {
        cancel = true;
        if (thread.joinable())
            thread.join();
    }
};

// Cancels the work in `slot` without waiting for it: work at low priority may wait long for a turn on
// a busy machine to see that it is cancelled, and the table must not wait with it. It is joined once
// done (or when the coach goes).
void TableCoach::Retire(std::unique_ptr<Job>& slot) {
    std::erase_if(retired_, [](const std::unique_ptr<Job>& job) { return job->done.load(); });
    if (!slot)
        return;
    slot->cancel = true;
    retired_.push_back(std::move(slot));
}

TableCoach::TableCoach(QWidget& table, const CoachPlaces& places, const GameState& state)
    : QObject(&table), state_(state), places_(places), watch_(state) {
    setObjectName(QStringLiteral("coach"));
    auto* hint = new ActionButton(new QAction(QStringLiteral("HINT"), this), places.side);
    hintButton_ = hint;
    hint->setObjectName(QStringLiteral("cmd_Hint"));
    hint->setGeometry(LayoutRect(2040, 6120, 1575, 495));
    hint->setFont(ScreenFont(12, true));
    hint->setFocusPolicy(Qt::TabFocus);
    hint->action()->setEnabled(false);
    connect(hint->action(), &QAction::triggered, this, &TableCoach::Ask);

    // Between the opponent's cards and the hint panel: a band the table leaves empty in every phase
    // the advice can be asked in (the hand names use it only at the showdown).
    adviceShape_ = new RoundedShape(&table, 8);
    adviceShape_->setObjectName(QStringLiteral("shp_Coach"));
    adviceShape_->setGeometry(LayoutRect(120, 2130, 7335, 600));
    adviceShape_->hide();
    SetDecorative(adviceShape_); // the band is drawing; the label in it speaks
    adviceText_ = new QLabel(&table);
    adviceText_->setObjectName(QStringLiteral("lbl_Coach"));
    adviceText_->setGeometry(LayoutRect(240, 2160, 7155, 555));
    adviceText_->setFont(ScreenFont(8, true)); // two full lines of figures at the widest amounts
    adviceText_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = adviceText_->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    adviceText_->setPalette(palette);
    adviceText_->hide();

    for (int k = 0; k < kSlots; ++k) {
        auto* mark = new QLabel(places.playerCards[static_cast<std::size_t>(k)]);
        mark->setObjectName(QStringLiteral("lbl_CoachMark(%1)").arg(k));
        mark->setGeometry(LayoutRect(300, 1650, 900, 330)); // low on the card, clear of its corners
        mark->setAlignment(Qt::AlignCenter);
        mark->setFont(ScreenFont(9, true));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents); // a click still marks the card
        mark->setStyleSheet(QStringLiteral("background-color: rgb(255, 140, 0); color: white;"
                                           " border: 1px solid rgb(120, 60, 0); border-radius: 4px;"));
        mark->hide();
        marks_[static_cast<std::size_t>(k)] = mark;
    }
    for (int i : {2, 3})
        connect(places.stakeBoxes[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
                &TableCoach::RefreshRaise);
}

TableCoach::~TableCoach() = default;

void TableCoach::Retranslate() {
    hintButton_->setAccessibleName(HintButtonName());
    adviceText_->setAccessibleDescription(AdviceDescription(first_));
    for (QLabel* mark : marks_)
        mark->setText(ExchangeMark());
    if (!adviceText_->isHidden())
        Put();
}

void TableCoach::JoinTabOrder() {
    QWidget::setTabOrder(places_.dataButton, hintButton_);
    QWidget::setTabOrder(hintButton_, places_.helpButton);
}

void TableCoach::Face(varnok::Face face) {
    watch_.Face(face);
}

void TableCoach::Said(const Line& line) {
    watch_.Said(line);
    if (line.id == LineId::PlayerWins || line.id == LineId::OpponentWins || line.id == LineId::ShowdownDraw)
        showdown_ = true;
}

void TableCoach::Panel(std::optional<varnok::Panel> panel) {
    watch_.Panel(panel);
    if (panel == panel_)
        return;
    panel_ = panel;
    ++generation_;
    CancelHint();
    prepared_.reset();
    Hide();
    hintButton_->action()->setEnabled(coach::PhaseOfPanel(panel).has_value());
    if (panel == varnok::Panel::Bet) { // a new deal: what the last one left is gone
        Retire(lookJob_);
        drawAdvice_.reset();
        showdown_ = false;
        lookedBack_ = false;
        exchanged_ = 0;
    }
    if (panel == varnok::Panel::Draw) {
        // What the coach would say at the draw, worked out now for the look back after the showdown
        // (and for HINT).
        if (const std::optional<coach::Seen> seen = watch_.sight().Now(state_))
            Start(*seen, true, true);
    } else if (askedThisRun) {
        if (const std::optional<coach::Seen> seen = watch_.sight().Now(state_))
            Start(*seen, false, true);
    }
    if (panel == varnok::Panel::Ready)
        LookBack();
}

// Once per game, after a showdown, when the draw's advice is known (it may come after the showdown).
void TableCoach::LookBack() {
    if (panel_ != varnok::Panel::Ready || !showdown_ || !drawAdvice_ || lookedBack_)
        return;
    lookedBack_ = true;
    const unsigned own = exchanged_;
    const coach::Advice& a = *drawAdvice_;
    const double better = a.exchanges[a.bestExchange].handWin;
    const double mine = a.exchanges[own].handWin;
    const bool shown = own != a.bestExchange && better - mine >= 0.05; // only when the choice differed
    if (shown)
        Show([exchange = a.bestExchange, better, mine] { return LookingBackText(exchange, better, mine); });
    emit lookBackDecided(shown, own);
}

void TableCoach::MarksChanged() {
    if (advice_ && asked_ && panel_ == varnok::Panel::Draw)
        ShowAdvice(*advice_);
}

void TableCoach::StakeShown() {
    RefreshRaise();
}

void TableCoach::Exchanging() {
    if (panel_ != varnok::Panel::Draw)
        return;
    exchanged_ = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        exchanged_ |= static_cast<unsigned>(state_.CardUp[kPlayerSide][slot] == 1) << slot;
}

bool TableCoach::Showing() const {
    return adviceText_->isVisible();
}

void TableCoach::Ask() {
    if (!hintButton_->isEnabled() || !hintButton_->isVisible())
        return;
    if (asked_) { // the second press takes the advice away; what was worked out stays for the next
        asked_ = false;
        advice_.reset();
        Hide();
        return;
    }
    const std::optional<coach::Seen> seen = watch_.sight().Now(state_);
    if (!seen)
        return;
    asked_ = true;
    askedThisRun = true;
    if (prepared_) { // worked out as the panel opened
        MarkFirst(false);
        ShowAdvice(*prepared_);
        return;
    }
    // Work begun as the panel opened runs at low priority: the player waits now, so the same sums
    // start at the player's own priority beside it, and whichever answer comes first is shown (a first
    // answer from a sixteenth of the deals comes at once).
    Show(CoachThinking);
    Start(*seen, false, false);
}

void TableCoach::Start(const coach::Seen& seen, bool lookBack, bool ahead) {
    std::unique_ptr<Job>& slot = lookBack ? lookJob_ : ahead ? aheadJob_ : hintJob_;
    Retire(slot);
    slot = std::make_unique<Job>();
    Job* job = slot.get();
    const int generation = generation_;
    job->thread = std::jthread([this, job, seen, generation, lookBack, ahead] {
        if (ahead) // nobody waits for it yet: behind everything else on the machine
            coach::LowerThisThreadsPriority();
        // The player waits for this one: a first answer is shown while the rest is worked out.
        coach::FirstAnswer first;
        if (!ahead && !lookBack)
            first = [this, generation](const coach::Advice& early) {
                answers_.Hand({generation, early, false, true});
            };
        const coach::Advice advice = coach::Advise(seen, {}, &job->cancel, first);
        if (!advice.cancelled)
            answers_.Hand({generation, advice, lookBack, false});
        job->done = true;
    });
}

void TableCoach::TakeAnswers() {
    for (const Answer& answer : answers_.Take()) {
        if (answer.first)
            FirstAnswer(answer.generation, answer.advice);
        else
            Finished(answer.generation, answer.advice, answer.lookBack);
    }
}

void TableCoach::Finished(int generation, const coach::Advice& advice, bool lookBack) {
    if (lookBack) {
        if (!drawAdvice_)
            drawAdvice_ = advice; // kept across the phases until the next deal
        if (generation == generation_)
            Finished(generation, advice, false); // the draw's advice, asked or not
        LookBack();
        return;
    }
    if (generation != generation_ || prepared_)
        return; // an answer for a phase that has gone, or the same answer come first by another road
    prepared_ = advice;
    if (advice.phase == coach::Phase::Draw && !drawAdvice_) {
        drawAdvice_ = advice; // the same sums as the look back's: those are no longer needed
        Retire(lookJob_);
    }
    Retire(aheadJob_);
    Retire(hintJob_);
    if (!asked_) { // worked out ahead: shown when asked
        emit adviceReady();
        return;
    }
    MarkFirst(false);
    ShowAdvice(advice);
}

void TableCoach::FirstAnswer(int generation, const coach::Advice& advice) {
    if (generation != generation_ || prepared_ || !asked_)
        return; // gone, already whole, or taken away
    MarkFirst(true);
    ShowAdvice(advice);
}

void TableCoach::MarkFirst(bool first) {
    if (first == first_)
        return;
    first_ = first;
    QPalette palette = adviceText_->palette();
    palette.setColor(QPalette::WindowText, first ? QColor(96, 96, 96) : QColor(Qt::black));
    adviceText_->setPalette(palette);
    adviceText_->setAccessibleDescription(AdviceDescription(first));
    QAccessibleEvent changed(adviceText_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void TableCoach::ShowAdvice(const coach::Advice& advice) {
    advice_ = advice;
    switch (advice.phase) {
    case coach::Phase::Bet:
        Show([advice] { return BetAdviceText(advice); });
        break;
    case coach::Phase::Draw: {
        unsigned own = 0;
        for (int slot = 0; slot < kSlots; ++slot)
            own |= static_cast<unsigned>(state_.CardUp[kPlayerSide][slot] == 1) << slot;
        Show([advice, own] { return DrawAdviceText(advice, own); });
        MarkCards(advice.bestExchange);
        break;
    }
    default:
        RefreshRaise();
        break;
    }
    emit adviceShown();
}

void TableCoach::RefreshRaise() {
    if (!advice_ || !asked_ || (panel_ != varnok::Panel::SecondBet && panel_ != varnok::Panel::AnswerRaise))
        return;
    QLineEdit* box = places_.stakeBoxes[static_cast<std::size_t>(Index(*panel_))];
    const std::optional<double> units = box ? ParseStake(box->text().toStdString()) : std::nullopt;
    const double yen = units ? *units * 10 : 0;
    const bool allowed = units && yen >= 0 && yen <= state_.Money;
    Show([advice = *advice_, raise = allowed ? static_cast<Amount>(yen) : 0, allowed] {
        return LaterAdviceText(advice, raise, allowed);
    });
}

void TableCoach::Show(std::function<QString()> text) {
    // Said aloud as it appears; the figures that follow the marks or the stake box only rename it.
    const bool appearing = !adviceText_->isVisible();
    adviceMaker_ = std::move(text);
    Put();
    adviceShape_->show();
    adviceText_->show();
    adviceShape_->raise();
    adviceText_->raise();
    for (const QAccessible::Event kind : {QAccessible::NameChanged, QAccessible::ObjectShow}) {
        QAccessibleEvent said(adviceText_, kind);
        QAccessible::updateAccessibility(&said);
    }
    if (appearing)
        Announce(adviceText_->window(), adviceText_->accessibleName());
}

void TableCoach::Put() {
    const QString text = adviceMaker_ ? adviceMaker_() : QString();
    adviceText_->setText(text);
    adviceText_->setAccessibleName(SpokenAdvice(text));
}

void TableCoach::Hide() {
    MarkFirst(false);
    adviceText_->hide();
    adviceShape_->hide();
    MarkCards(std::nullopt);
}

void TableCoach::MarkCards(std::optional<unsigned> exchange) {
    for (int k = 0; k < kSlots; ++k)
        marks_[static_cast<std::size_t>(k)]->setVisible(exchange && ((*exchange >> k) & 1));
}

void TableCoach::CancelHint() {
    asked_ = false;
    advice_.reset();
    Retire(hintJob_);
    Retire(aheadJob_);
}

} // namespace varnok
