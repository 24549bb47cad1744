#pragma once
// The results screen (objectName form_Data): wins, losses and draws against each opponent and how
// often each hand was held at a showdown, as they are in memory; CLEAR zeroes them and stores the zeros
// at once.

#include "core/GameState.h"
#include "store/SettingsStore.h"

#include <QDialog>
#include <QString>

#include <array>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;

namespace varnok {

class ResultsDialog : public QDialog {
    Q_OBJECT

public:
    // DATA on the table: `ResultsDialog data(state, SettingsStore(), this); data.ShowData(); data.exec();`
    ResultsDialog(GameState& state, SettingsStore store, QWidget* parent = nullptr);

    // The 18 counters of the game state into their labels.
    void ShowData();

signals:
    // HISTORY: the history window is wanted. CLEAR zeroed the statistics.
    void historyClicked();
    void cleared();

protected:
    void changeEvent(QEvent* event) override;
    // The keys: Return and Enter close, Space presses the focused button once, a held key acts once.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildResults(QGroupBox* frame);
    void BuildHands(QGroupBox* frame);
    void Clear();
    // Every caption in the screen's language.
    void Retranslate();
    // Each count's name for screen readers: its row, its column and the figure.
    void NameCounts();

    GameState& state_;
    SettingsStore store_;
    std::array<QLabel*, 3> winCounts_{};
    std::array<QLabel*, 3> lossCounts_{};
    std::array<QLabel*, 3> drawCounts_{};
    std::array<QLabel*, 9> handCounts_{};
    QPushButton* close_ = nullptr;
    QGroupBox* results_ = nullptr;
    QGroupBox* hands_ = nullptr;
    std::vector<std::pair<QLabel*, const char*>> captions_; // each label with its Japanese text
    std::array<const char*, 9> handNames_{};                // the hands' names in Japanese, for the counts
};

} // namespace varnok
