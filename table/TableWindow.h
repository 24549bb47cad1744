#pragma once
// The poker table: one fixed window on which every game is played. It draws what the game flow
// asks for and forwards every click to it.

#include "core/Game.h"
#include "flow/Controller.h"
#include "flow/FlowObserver.h"
#include "flow/Screen.h"
#include "sound/SoundOutput.h"
#include "table/TableKeys.h"
#include "ui/ClickGuard.h"

#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QTimer;

namespace varnok {

class ActionButton;
class TableCoach;
class TableSounds;

class TableWindow : public QWidget, public Screen {
    Q_OBJECT

public:
    // `programFolder` holds Dat/ with the card and portrait pictures.
    TableWindow(Game& game, const QString& programFolder, QWidget* parent = nullptr);
    ~TableWindow() override;

    // What the program asks of the game at this table: where ended games are reported, the table's
    // load step (a fresh table with START and TITLE), and the money LOAD just read shown.
    void SetGameLog(GameLog* log) { flow_.SetLog(log); }
    void Open() { flow_.Load(); }
    void ShowLoadedMoney() { flow_.SetMoney(MoneyBox::Money, game_.state.Money); }
    // A small mark, low on the left of the cloth, while the journal of play cannot write: `mark`
    // shown, `full` its tooltip and what a screen reader says. An empty mark hides it.
    void ShowJournalMark(const QString& mark, const QString& full);
    // Where the table's sounds go; without one the table is silent.
    void SetSoundOutput(sound::SoundOutput* output);

    Controller& flow() { return flow_; } // tests and benchmarks drive the flow directly
    TableCoach& coach() { return *coach_; }
    // What the flow shows goes to `also` too, after the coach (the review of each game watches it).
    void AlsoShowTo(FlowObserver& also) {
        both_ = std::make_unique<ObserverPair>(*observer_, also);
        observer_ = both_.get();
    }

    // Screen
    void ShowFace(int opponent, Face face) override;
    void ShowMoney(MoneyBox which, Amount value) override;
    void ShowMsg(const Line& line) override;
    void HideMsg() override;
    BalloonEnd WaitForBalloon(bool takeFocus) override;
    // The balloon's MsgClosed: whether the line waited for was dismissed (true when no wait is on).
    bool BalloonClosed() const { return balloonClosed_; }
    void ShowCard(Side side, bool faceDown) override;
    void HideCard(Side side) override;
    void MoveCard(int slot, bool marked) override;
    void ResetCardRow() override;
    void ShowYaku(int opponentCode, int playerCode) override;
    void HideYaku() override;
    void SetYakuColour(Side side, YakuColour colour) override;
    void ShowPanel(Panel panel, const Line& hint) override;
    void HidePanels() override;
    void SetStakeText(Panel panel, const std::string& text) override;
    void SetActionEnabled(Panel panel, bool enabled) override;
    void SetSaveLoadEnabled(bool enabled) override;
    void LeaveTable() override;

signals:
    // The game at this table is over (TITLE or a refusal); the window deletes itself after this.
    void leftTable();
    // The side buttons that other parts of the program answer.
    void saveClicked();
    void loadClicked();
    void dataClicked();
    void helpClicked();
    void aboutClicked();
    // Ctrl+H: the history window.
    void historyRequested();
    // A balloon was dismissed (a click or its timer): wakes a waiting handler.
    void balloonDismissed();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void PlayCue(sound::Cue cue);
    void BuildTable();
    void BuildPanels();
    void BuildSidePanel();
    // Every caption and name in the language of the moment; what is on show is said again in it.
    void Retranslate();
    void ShowLineText(const Line& line);
    void NameHands();
    void SetTabOrder();
    // The balloon goes, and a waiting handler learns why; its timer leaves the line on show.
    void Dismiss(BalloonEnd why);
    void OnTimer();
    void DrawFace();
    // A key pressed anywhere on the table; true when it was used up (or must do nothing).
    bool HandleKey(QObject* receiver, const QKeyEvent& event);
    // The player's cards' names for a screen reader, from the state and their places on screen.
    void NameCards(Side side);
    // A command of the table, its action captioned `caption`, and the button that shows it, named `role`,
    // or `role`(`index`) with an index of 0 or more, kept with its role. What the command does goes on
    // the button's action().
    ActionButton* AddButton(QWidget* parent, const char* role, int index, const char* caption,
                            const QRect& place);
    // The control the focus takes when panel `panel` shows: the first in its Tab order.
    QWidget* FirstControl(Panel panel) const;

    Game& game_;
    QString folder_;
    Controller flow_;
    bool closing_ = false;
    BalloonEnd dismissedBy_ = BalloonEnd::Clicked; // why the last balloon went
    bool balloonClosed_ = true;                    // the balloon's MsgClosed: no wait is on
    std::array<bool, kSlots> cardMarked_{};        // the player's cards pushed up out of the row
    ClickGuard clicks_;
    std::array<bool, 2> faceDown_{}; // how each row was last shown
    std::array<bool, 2> rowShown_{};
    std::array<QString, 3> moneySeen_; // the amounts as the player last saw a panel with them
    Line shownLine_{LineId::Ante};     // the line and hint on show, and the hands' codes
    Line shownHint_{LineId::Hint};
    std::array<int, 2> yakuCodes_{};

    std::array<QLabel*, 5> opponentCards_{};
    std::array<QLabel*, 5> playerCards_{};
    std::array<QLabel*, 2> handNames_{};
    QLabel* tableMoneyBox_ = nullptr;
    QLabel* stakeMoneyBox_ = nullptr;
    QLabel* moneyBox_ = nullptr;
    QWidget* hintShape_ = nullptr;
    QLabel* hintText_ = nullptr;
    QWidget* balloonShape_ = nullptr;
    QLabel* balloonText_ = nullptr;
    QLabel* balloonPointer_ = nullptr;
    std::array<QFrame*, 5> panels_{};
    std::array<QLineEdit*, 5> stakeBoxes_{};
    std::array<ActionButton*, 5> actionButtons_{}; // BET (0) or RAISE (2, 3): the stake panels' action
    std::array<ActionButton*, 5> plusButtons_{};
    std::array<ActionButton*, 5> minusButtons_{};
    std::array<ActionButton*, 5> callButtons_{}; // CALL of the Draw (1), Second bet (2) and Answer raise (3)
    ActionButton* drawButton_ = nullptr;
    ActionButton* foldButton_ = nullptr;
    ActionButton* startButton_ = nullptr;
    ActionButton* titleButton_ = nullptr;
    ActionButton* saveButton_ = nullptr;
    ActionButton* loadButton_ = nullptr;
    ActionButton* dataButton_ = nullptr;
    ActionButton* helpButton_ = nullptr;
    ActionButton* aboutButton_ = nullptr;
    std::vector<TableButton> buttons_; // every button with its role, as made: the keys press them
    QFrame* sidePanel_ = nullptr;
    std::array<QLabel*, 3> moneyCaptions_{}; // 所持金, 場にあるお金, 掛け金, by MoneyBox
    std::array<QLabel*, 3> yenSigns_{};      // the 円 after each amount, by MoneyBox
    QLabel* portrait_ = nullptr;
    QLabel* journalMark_ = nullptr;
    QTimer* balloonTimer_ = nullptr;
    TableCoach* coach_ = nullptr;
    TableSounds* sounds_ = nullptr;    // a child: its waiting cues go with the window
    FlowObserver* observer_ = nullptr; // told of every face, line and panel the flow shows
    std::unique_ptr<ObserverPair> both_;
    struct ShownFace {
        int opponent = -1;
        Face face;
    } face_; // the last face shown, drawn again when the window changes its pixel ratio
    // That face as composed from its files at the file scale it was read at (1 or 2), kept while
    // the face is on show: a resize resamples it rather than reading three files again every frame.
    QImage composedFace_;
    int composedScale_ = 0;
};

} // namespace varnok
