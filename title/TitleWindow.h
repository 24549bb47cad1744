#pragma once
// The first screen: NEW, LOAD or END, then the choice of opponent. Two small balloons give hints as
// the pointer moves over the items.

#include "core/Game.h"
#include "i18n/Language.h"
#include "sound/SoundOutput.h"
#include "title/WindowDrag.h"
#include "ui/ClickGuard.h"

#include <QWidget>

#include <array>
#include <functional>
#include <future>

class QLabel;
class QPushButton;
class QSlider;

namespace varnok {

class TitleWindow : public QWidget {
    Q_OBJECT

public:
    // `loadStep` runs once as the screen loads: it seeds the chance and reads the saved game.
    TitleWindow(Game& game, const std::function<void()>& loadStep, QWidget* parent = nullptr);
    // Lets the pictures drawn for the zoom go: the table needs none of them.
    ~TitleWindow() override;

    // The caption of the rank label, shown when the player comes back from the table.
    void ShowRank(const QString& caption);
    void ShowTitleMsg(int index, const QString& text);
    // The sound mark and the volume beside it: what the player hears, and how loud (0..100).
    void ShowSound(sound::SoundState state, int volume);

signals:
    // The player chose an opponent; the screen closes itself.
    void opponentChosen(int opponent);
    // NEW (0) or LOAD (1) was chosen; the money in the game state is the one to play with.
    void menuChosen(int item);
    // The language mark or L switched the screens to `language`; the choice is the player's to keep.
    void languageSwitched(Language language);
    // The sound mark was pressed: sound on or off. The volume was moved to `volume` (0..100).
    void soundToggled();
    void volumeChanged(int volume);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Q_INVOKABLE void SetIcon(); // invoked by name, queued, once the picture is out
    // The opponents' list at the one size its names fit; measuring loads a font of that size, which
    // the first paint does without (invoked by name, queued, after it, or when the list is shown).
    Q_INVOKABLE void FitOpponentList();
    // Sets every text of the screen in the language the screens speak.
    void Retranslate();
    void SwitchLanguage();
    void NameSound();
    void HideTitleMsgs();
    void MenuClicked(int item);
    void OpponentClicked(int opponent);
    void ShowOpponentList();
    // The list on show: the menu, or the opponents after NEW or LOAD.
    const std::array<QLabel*, 3>& ShownList() const;
    // What the pointer over item i of the list on show brings up: its balloons.
    void PointAt(int item);
    void Choose(int item);
    void MoveHighlight(int step);
    void PaintHighlight();
    // The title picture from its file at `scale` (1 or 2), read when first asked for.
    const QImage& FilePicture(int scale);

    Game& game_;
    std::array<QImage, 2> pictures_;   // the title picture at 1x and 2x, shown as the screen's ratio asks
    std::future<QImage> pictureAhead_; // decoding on another core while the screen is built
    int pictureAheadScale_ = 0;
    QImage zoomed_; // the picture as the zoom shows it, when that is not 1
    bool iconPending_ = true;
    bool opponentListFitted_ = false;
    std::array<QLabel*, 3> menuItems_{};
    std::array<QLabel*, 3> opponentItems_{};
    QLabel* rankLabel_ = nullptr;
    QPushButton* languageMark_ = nullptr;
    QPushButton* soundMark_ = nullptr;
    QSlider* volume_ = nullptr;
    sound::SoundState soundState_ = sound::SoundState::On;
    std::array<QWidget*, 2> balloonShapes_{};
    std::array<QLabel*, 2> balloonTexts_{};
    std::array<QLabel*, 2> balloonPointers_{};
    int highlight_ = -1; // the item lit by the arrow keys or Tab in the list on show; none while the
                         // language mark has the focus
    ClickGuard clicks_;
    WindowDrag drag_{this}; // the window has no frame: the player moves it by its picture
};

} // namespace varnok
