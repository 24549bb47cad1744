#include "title/TitleWindow.h"

#include "i18n/Language.h"
#include "opponents/Roster.h"
#include "title/DrawnTitleArt.h"
#include "title/RankTitle.h"
#include "ui/AccessibleTree.h"
#include "ui/Announcement.h"
#include "ui/ControlName.h"
#include "ui/DisplayText.h"
#include "ui/DrawnPictures.h"
#include "ui/FocusButton.h"
#include "ui/HeldKeys.h"
#include "ui/JapaneseFont.h"
#include "ui/KeyTable.h"
#include "ui/LayoutRect.h"
#include "ui/Palette.h"
#include "ui/PictureLabel.h"
#include "ui/RoundedShape.h"
#include "ui/ScaledPicture.h"
#include "ui/WindowIcon.h"
#include "ui/WindowScale.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <utility>

namespace varnok {
namespace {

const QString kPicture = QStringLiteral(":/art/title.png");
// Every text of this screen, in the game's own Japanese; the screen shows them through Tr().
const char* const kChoose = QT_TRANSLATE_NOOP("Title", "対戦相手を選んでや");
const char* const kMenuHints[] = {QT_TRANSLATE_NOOP("Title", "所持金は百円からスタートやで"),
                                  QT_TRANSLATE_NOOP("Title", "続きから始めれるで"),
                                  QT_TRANSLATE_NOOP("Title", "終わるんかいな？")};
const char* const kMenuNames[] = {QT_TRANSLATE_NOOP("Title", "NEW 新しく始める"),
                                  QT_TRANSLATE_NOOP("Title", "LOAD 続きから始める"),
                                  QT_TRANSLATE_NOOP("Title", "END 終わる")};
const char* const kScreenName = QT_TRANSLATE_NOOP("Title", "Varnok タイトル画面");
// The mark names the language it switches to, in that language: never translated.
const QString kMarkCaptions[] = {QStringLiteral("English"), QStringLiteral("日本語")};
const char* const kMarkDescriptions[] = {
    QT_TRANSLATE_NOOP("Title", "L キーまたはクリックで、ゲームを英語で表示します"),
    QT_TRANSLATE_NOOP("Title", "L キーまたはクリックで、ゲームを日本語で表示します")};

// The sound mark says what is heard, and its name says so to a screen reader with the key that turns it.
const char* const kSoundCaptions[] = {QT_TRANSLATE_NOOP("Title", "♪ オン"),
                                      QT_TRANSLATE_NOOP("Title", "♪ オフ"),
                                      QT_TRANSLATE_NOOP("Title", "♪ なし")};
const char* const kSoundNames[] = {QT_TRANSLATE_NOOP("Title", "音: オン"),
                                   QT_TRANSLATE_NOOP("Title", "音: オフ"),
                                   QT_TRANSLATE_NOOP("Title", "音: 使えません")};
const char* const kSoundDescriptions[] = {
    QT_TRANSLATE_NOOP("Title", "M キーまたはクリックで、音を消します"),
    QT_TRANSLATE_NOOP("Title", "M キーまたはクリックで、音を出します"),
    QT_TRANSLATE_NOOP("Title", "音を出す先（サウンドサーバー）が見つかりません。見つかりしだい音が出ます")};
const char* const kVolumeName = QT_TRANSLATE_NOOP("Title", "音量");

// Beside the language mark, on the same bare bottom edge.
const QRect kSoundMarkPlace(274, 253, 56, 20);
const QRect kVolumePlace(334, 256, 50, 14);

const std::array<QRect, 3> kListPlaces = {LayoutRect(2400, 1080, 765, 360), LayoutRect(2400, 1560, 765, 360),
                                          LayoutRect(2280, 2040, 1005, 360)};

QString Tr(const char* japanese) {
    return QCoreApplication::translate("Title", japanese);
}

QString Tr(std::string_view japanese) {
    return Translate("Title", japanese);
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QLabel* MakeItem(QWidget* parent, const QString& name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(label, kItemGrey);
    label->setCursor(Qt::PointingHandCursor);
    label->setMouseTracking(true);
    label->setFocusPolicy(Qt::StrongFocus); // lit by the arrows or Tab, it holds the focus
    return label;
}

std::array<QString, 3> OpponentNames() {
    std::array<QString, 3> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = Translate("Roster", kRoster[i].name);
    return names;
}

// One size for a whole list, so that its names stand alike: bold 18 point where every name fits
// its place, otherwise the largest size at which all of them fit. Each size measured loads a font
// of its own, so the search starts where the widths at 18 point say the names fit and steps from
// there, rather than trying every size on the way down.
QFont ListFont(const std::array<QString, 3>& names, const std::array<QRect, 3>& places) {
    constexpr int kLargest = 24; // bold 18 point, in pixels
    constexpr int kSmallest = 6;
    QFont font = ScreenFont(18, true);
    const auto allFit = [&](int pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        for (std::size_t i = 0; i < names.size(); ++i)
            if (metrics.horizontalAdvance(names[i]) > places[i].width())
                return false;
        return true;
    };
    int pixels = kLargest;
    if (!allFit(kLargest)) {
        // Widths grow with the size: the narrowest ratio of place to text gives the first guess.
        const QFontMetrics metrics(font);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const int advance = metrics.horizontalAdvance(names[i]);
            if (advance > places[i].width())
                pixels = std::min(pixels, kLargest * places[i].width() / advance);
        }
        pixels = std::clamp(pixels, kSmallest, kLargest - 1);
        while (pixels < kLargest - 1 && allFit(pixels + 1))
            ++pixels;
        while (pixels > kSmallest && !allFit(pixels))
            --pixels;
    }
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TitleWindow::TitleWindow(Game& game, const std::function<void()>& loadStep, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), game_(game) {
    SetAccessibleRole(this, QAccessible::Window); // before anything speaks of it: its shapes left out
    DrawTitleArtAtAnySize();
    // The picture at the ratio of the screen the window will most likely open on, decoded on another
    // core while the screen is built; the first paint takes it from there.
    pictureAheadScale_ = PictureScale(devicePixelRatioF());
    pictureAhead_ =
        std::async(std::launch::async, [scale = pictureAheadScale_] { return LoadPicture(kPicture, scale); });
    setObjectName(QStringLiteral("form_Title"));
    setWindowTitle(QString());
    setFixedSize(395, 280);
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose);
    // The arrow keys, Return and Space choose as the pointer does; Tab goes through the items and the
    // language mark, never to the screen itself.
    setFocusPolicy(Qt::ClickFocus);
    HeldKeys::Watch();
    HeldKeys::NewPhase();

    // The menu's names are measured before the first of them is given to a widget: from that moment Qt
    // speaks to screen readers, whose bus connection is still being made.
    const std::array<QRect, 3> menuPlaces = {
        LayoutRect(2400, 1080, 765, 360), LayoutRect(2280, 1560, 990, 360), LayoutRect(2400, 2040, 735, 360)};
    const std::array<QString, 3> menuTexts = {QStringLiteral("NEW"), QStringLiteral("LOAD"),
                                              QStringLiteral("END")};
    const std::array<QString, 3> names = OpponentNames();
    AwaitFontReading();
    const QFont menuFont = ListFont(menuTexts, menuPlaces);

    for (std::size_t i = 0; i < 3; ++i) {
        const int n = static_cast<int>(i);
        menuItems_[i] = MakeItem(this, ControlName("lbl_Menu", n), menuTexts[i], menuPlaces[i]);
        menuItems_[i]->setFont(menuFont);
        // Hidden until NEW or LOAD: its size is found after the first paint (FitOpponentList).
        opponentItems_[i] = MakeItem(this, ControlName("lbl_Menu2", n), names[i], kListPlaces[i]);
        opponentItems_[i]->hide();
    }

    rankLabel_ = new QLabel(this);
    rankLabel_->setObjectName(QStringLiteral("lbl_Rank"));
    rankLabel_->setGeometry(LayoutRect(1500, 3360, 1455, 735));
    rankLabel_->setFont(ScreenFont(8.25, false));
    rankLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette rankPalette = rankLabel_->palette();
    rankPalette.setColor(QPalette::WindowText, kRankGold);
    rankLabel_->setPalette(rankPalette);
    rankLabel_->hide();

    const QRect shapes[] = {LayoutRect(2760, 120, 3015, 495), LayoutRect(120, 960, 2055, 735)};
    const QRect texts[] = {LayoutRect(2880, 195, 2805, 300), LayoutRect(240, 1080, 1845, 540)};
    const QRect pointers[] = {LayoutRect(3720, 600, 150, 180), LayoutRect(600, 1680, 150, 180)};
    for (int i = 0; i < 2; ++i) {
        balloonShapes_[i] = new RoundedShape(this, 8);
        balloonShapes_[i]->setObjectName(ControlName("shp_Msg", i));
        balloonShapes_[i]->setGeometry(shapes[i]);
        balloonShapes_[i]->hide();
        SetDecorative(balloonShapes_[i]);
        balloonTexts_[i] = new QLabel(this);
        balloonTexts_[i]->setObjectName(ControlName("lbl_Msg", i));
        balloonTexts_[i]->setGeometry(texts[i]);
        balloonTexts_[i]->setFont(ScreenFont(9.75, true));
        balloonTexts_[i]->setWordWrap(true);
        balloonTexts_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); // in the middle of its balloon
        QPalette palette = balloonTexts_[i]->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        balloonTexts_[i]->setPalette(palette);
        balloonTexts_[i]->hide();
        balloonPointers_[i] = new QLabel(this);
        balloonPointers_[i]->setObjectName(ControlName("img_Msg", i));
        balloonPointers_[i]->setGeometry(pointers[i]);
        ShowPicture(balloonPointers_[i], QStringLiteral(":/art/pointer_title%1.png").arg(i));
        balloonPointers_[i]->hide();
        SetDecorative(balloonPointers_[i]);
    }
    // The language mark: the bottom edge between the two portraits is the one place no balloon, item
    // or rank ever covers.
    languageMark_ = new FocusButton(QString(), this);
    languageMark_->setObjectName(QStringLiteral("cmd_Language"));
    languageMark_->setGeometry(206, 253, 64, 20);
    languageMark_->setFont(ScreenFont(9, false));
    languageMark_->setFocusPolicy(Qt::StrongFocus); // a Tab stop too: L reaches it from anywhere
    languageMark_->installEventFilter(this);
    connect(languageMark_, &QPushButton::clicked, this, &TitleWindow::SwitchLanguage);
    // The sound mark and its volume beside the language mark, in the Tab order (M reaches the mark
    // from anywhere too).
    soundMark_ = new FocusButton(QString(), this);
    soundMark_->setObjectName(QStringLiteral("cmd_Sound"));
    soundMark_->setGeometry(kSoundMarkPlace);
    soundMark_->setFont(ScreenFont(9, false));
    soundMark_->setFocusPolicy(Qt::StrongFocus);
    soundMark_->installEventFilter(this);
    connect(soundMark_, &QPushButton::clicked, this, &TitleWindow::soundToggled);
    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName(QStringLiteral("sld_Volume"));
    volume_->setGeometry(kVolumePlace);
    volume_->setRange(0, 100);
    volume_->setSingleStep(10);
    volume_->setPageStep(20);
    volume_->setFocusPolicy(Qt::StrongFocus);
    connect(volume_, &QSlider::valueChanged, this, &TitleWindow::volumeChanged);
    Retranslate();

    // Every label takes its own pointer events; only the items answer them.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setMouseTracking(true);
        label->installEventFilter(this);
    }
    // Tab in reading order: the list on show (hidden items are passed over), then the marks.
    QWidget* previous = nullptr;
    for (const auto* list : {&menuItems_, &opponentItems_})
        for (QLabel* item : *list) {
            if (previous)
                setTabOrder(previous, item);
            previous = item;
        }
    setTabOrder(previous, languageMark_);
    setTabOrder(languageMark_, soundMark_);
    setTabOrder(soundMark_, volume_);
    // The first item stands lit from the start, in its ring, with the focus: what Return chooses.
    highlight_ = 0;
    PaintHighlight();

    // Built at 1x; the zoom keys alone size it, as it has no frame to be resized by.
    auto* scale = new WindowScale(*this, QSize(395, 280), WindowScale::Sizing::FollowsZoom);
    connect(scale, &WindowScale::scaled, this, [this] {
        zoomed_ = QImage();
        RefreshPictures(this);
        update();
    });
    scale->Capture();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    loadStep();
}

TitleWindow::~TitleWindow() {
    ForgetDrawnPicture(kPicture);
    for (int i = 0; i < 2; ++i)
        ForgetDrawnPicture(QStringLiteral(":/art/pointer_title%1.png").arg(i));
}

void TitleWindow::Retranslate() {
    setAccessibleName(Tr(kScreenName));
    const std::array<QString, 3> names = OpponentNames();
    if (names[0] != opponentItems_[0]->text()) { // a new language: the list takes the size its names fit
        for (std::size_t i = 0; i < 3; ++i)
            opponentItems_[i]->setText(names[i]);
        opponentListFitted_ = false;
        FitOpponentList();
    }
    for (std::size_t i = 0; i < 3; ++i) {
        menuItems_[i]->setAccessibleName(Tr(kMenuNames[i]));
        menuItems_[i]->setAccessibleDescription(Tr(kMenuHints[i]));
        opponentItems_[i]->setAccessibleDescription(Tr(kRoster[i].titleComment));
    }
    const auto other = static_cast<std::size_t>(CurrentLanguage() == Language::Japanese ? 0 : 1);
    languageMark_->setText(kMarkCaptions[other]);
    languageMark_->setAccessibleName(kMarkCaptions[other]);
    languageMark_->setAccessibleDescription(Tr(kMarkDescriptions[other]));
    NameSound();
    // What is on show speaks the new language at once.
    if (rankLabel_->isVisibleTo(this))
        ShowRank(DisplayText(RankCaption(game_.state.Money)));
    if (balloonTexts_[0]->isVisibleTo(this)) {
        HideTitleMsgs();
        if (highlight_ >= 0)
            PointAt(highlight_);
        else if (&ShownList() == &opponentItems_)
            ShowTitleMsg(0, Tr(kChoose));
    }
}

void TitleWindow::ShowSound(sound::SoundState state, int volume) {
    soundState_ = state;
    const QSignalBlocker quiet(volume_); // the program's own setting is no move of the player's
    volume_->setValue(volume);
    volume_->setEnabled(state != sound::SoundState::Unavailable);
    NameSound();
}

void TitleWindow::NameSound() {
    const auto i = static_cast<std::size_t>(soundState_);
    soundMark_->setText(Tr(kSoundCaptions[i]));
    soundMark_->setAccessibleName(Tr(kSoundNames[i]));
    soundMark_->setAccessibleDescription(Tr(kSoundDescriptions[i]));
    volume_->setAccessibleName(Tr(kVolumeName));
}

void TitleWindow::SwitchLanguage() {
    if (!isVisible())
        return; // a screen on its way out takes no choice
    const Language next = CurrentLanguage() == Language::Japanese ? Language::English : Language::Japanese;
    if (!UseLanguage(next))
        return;
    // Every window hears of it from a LanguageChange event posted to it; this one, on show, changes
    // its texts at once.
    Retranslate();
    emit languageSwitched(next);
}

void TitleWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

bool TitleWindow::event(QEvent* event) {
    if (IsPixelRatioChange(event))
        RefreshPictures(this); // the picture itself is picked on every paint
    return QWidget::event(event);
}

void TitleWindow::paintEvent(QPaintEvent*) {
    // Either picture covers the same 395 x 280: the 2x one carries its ratio. Each is read when first
    // shown, so the first paint reads only the one it shows.
    QPainter painter(this);
    const double pixelScale = devicePixelRatioF() * ScaleOf(this);
    // At a scale the files do not serve, the picture drawn at its own pixels once a worker has drawn
    // it; the nearest file resampled meanwhile.
    QImage drawn;
    if (!FilesServe(pixelScale))
        drawn = DrawnPicture(kPicture, pixelScale, this, [this] { update(); });
    if (!drawn.isNull()) {
        zoomed_ = QImage(); // the stand-in goes once the drawing is on show
        drawn.setDevicePixelRatio(devicePixelRatioF());
        painter.drawImage(QPointF(0, 0), drawn);
    } else if (ScaleOf(this) == 1.0) {
        painter.drawImage(QPointF(0, 0), FilePicture(PictureScale(pixelScale)));
    } else {
        if (zoomed_.isNull())
            zoomed_ =
                PictureAtScale(FilePicture(PictureScale(pixelScale)), ScaleOf(this), devicePixelRatioF());
        painter.drawImage(QPointF(0, 0), zoomed_);
    }
    if (highlight_ >= 0) {
        // The lit item in a gold ring: over 10:1 against the dark plate the items stand on, where the
        // white of its letters alone is hardly told from the others' light grey.
        const int width = ScaledLength(this, 2);
        const int side = ScaledLength(this, 4);
        painter.setPen(QPen(kItemRing, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(QRectF(ShownList()[static_cast<std::size_t>(highlight_)]->geometry())
                             .adjusted(-side, -width, side, width));
    }
    if (std::exchange(iconPending_, false)) { // the first paint needs neither
        QMetaObject::invokeMethod(this, "SetIcon", Qt::QueuedConnection);
        QMetaObject::invokeMethod(this, "FitOpponentList", Qt::QueuedConnection);
    }
}

const QImage& TitleWindow::FilePicture(int scale) {
    QImage& picture = pictures_[static_cast<std::size_t>(scale - 1)];
    if (picture.isNull() && scale == pictureAheadScale_ && pictureAhead_.valid())
        picture = pictureAhead_.get();
    if (picture.isNull())
        picture = LoadPicture(kPicture, scale);
    return picture;
}

void TitleWindow::SetIcon() {
    SetWindowIcon(this);
}

void TitleWindow::ShowTitleMsg(int index, const QString& text) {
    balloonTexts_[index]->setText(text);
    balloonShapes_[index]->show();
    balloonTexts_[index]->show();
    balloonTexts_[index]->raise();
    balloonPointers_[index]->show();
}

void TitleWindow::HideTitleMsgs() {
    for (int i = 0; i < 2; ++i) {
        balloonTexts_[i]->hide();
        balloonShapes_[i]->hide();
        SetDecorative(balloonShapes_[i]);
        balloonPointers_[i]->hide();
        SetDecorative(balloonPointers_[i]);
    }
}

void TitleWindow::ShowRank(const QString& caption) {
    rankLabel_->setText(caption);
    rankLabel_->setAccessibleName(QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    rankLabel_->show();
}

void TitleWindow::mousePressEvent(QMouseEvent* event) {
    drag_.Handle(event);
}

void TitleWindow::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_.Handle(event))
        HideTitleMsgs(); // over the bare picture or a balloon
}

void TitleWindow::mouseReleaseEvent(QMouseEvent* event) {
    drag_.Handle(event);
}

const std::array<QLabel*, 3>& TitleWindow::ShownList() const {
    return menuItems_[0]->isVisibleTo(this) ? menuItems_ : opponentItems_;
}

void TitleWindow::PointAt(int item) {
    if (&ShownList() == &menuItems_) {
        ShowTitleMsg(0, Tr(kMenuHints[item]));
    } else {
        ShowTitleMsg(0, Tr(kChoose));
        ShowTitleMsg(1, Tr(kRoster[static_cast<std::size_t>(item)].titleComment));
    }
}

void TitleWindow::Choose(int item) {
    if (&ShownList() == &menuItems_)
        MenuClicked(item);
    else
        OpponentClicked(item);
}

bool TitleWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == languageMark_ || watched == soundMark_) {
        // A double-click's second press is no second switch, nor is a held key's repeat.
        if (event->type() == QEvent::MouseButtonDblClick)
            return true;
        if (event->type() == QEvent::KeyPress) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (HeldKeys::IsRepeat(key))
                return true;
            // The arrows light the items from the marks too, rather than move the focus on.
            if (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down) {
                MoveHighlight(key.key() == Qt::Key_Down ? 1 : -1);
                return true;
            }
        }
        if (event->type() == QEvent::FocusIn && highlight_ >= 0) { // Tab came here: no item is lit
            highlight_ = -1;
            PaintHighlight();
            HideTitleMsgs(); // nor does its balloon stay
        }
        return QWidget::eventFilter(watched, event);
    }
    if (drag_.Handle(event))
        return true; // a drag that began on an item is no click on it
    const auto& list = ShownList();
    const auto item = std::find(list.begin(), list.end(), watched);
    const int index = item == list.end() ? -1 : static_cast<int>(item - list.begin());
    if (event->type() == QEvent::MouseMove) {
        if (index >= 0)
            PointAt(index);
        return true;
    }
    if (event->type() == QEvent::FocusIn && index >= 0 && index != highlight_) { // Tab lit it
        highlight_ = index;
        PaintHighlight();
        PointAt(index);
        return false;
    }
    if (clicks_.IsClick(event) && index >= 0) {
        Choose(index);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TitleWindow::keyPressEvent(QKeyEvent* event) {
    if (HeldKeys::IsRepeat(*event))
        return; // a held key chooses once, also when the repeat comes unmarked
    if (!ListsKey(KeyPlace::Title, *event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Down:
        MoveHighlight(1);
        break;
    case Qt::Key_Up:
        MoveHighlight(-1);
        break;
    case Qt::Key_L:
        SwitchLanguage();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The mark takes Space itself; Return reaches it here. With nothing lit (the mark had the
        // focus), the first press only lights the first item.
        if (languageMark_->hasFocus())
            SwitchLanguage();
        else if (highlight_ < 0)
            MoveHighlight(1);
        else
            Choose(highlight_);
        break;
    default:
        QWidget::keyPressEvent(event);
        break;
    }
}

void TitleWindow::MoveHighlight(int step) {
    highlight_ = highlight_ < 0 ? (step > 0 ? 0 : 2) : (highlight_ + step + 3) % 3;
    PaintHighlight();
    PointAt(highlight_);
}

void TitleWindow::PaintHighlight() {
    for (const auto* list : {&menuItems_, &opponentItems_})
        for (int i = 0; i < 3; ++i)
            SetTextColour((*list)[static_cast<std::size_t>(i)],
                          list == &ShownList() && i == highlight_ ? kItemLit : kItemGrey);
    // The lit item takes the keyboard focus, so a screen reader follows the arrows and reads it;
    // its keys come on to this screen.
    if (highlight_ >= 0)
        ShownList()[static_cast<std::size_t>(highlight_)]->setFocus(Qt::OtherFocusReason);
    else if (focusWidget() && focusWidget() != this && focusWidget() != languageMark_ &&
             focusWidget() != soundMark_ && focusWidget() != volume_)
        setFocus(Qt::OtherFocusReason);
    update();
}

void TitleWindow::FitOpponentList() {
    if (std::exchange(opponentListFitted_, true))
        return;
    std::array<QString, 3> names;
    for (std::size_t i = 0; i < 3; ++i)
        names[i] = opponentItems_[i]->text();
    const QFont listFont = ListFont(names, kListPlaces);
    for (QLabel* item : opponentItems_)
        SetBaseFont(item, listFont);
}

void TitleWindow::ShowOpponentList() {
    FitOpponentList(); // where NEW came before the first paint was done
    for (int k = 0; k < 3; ++k) {
        menuItems_[k]->hide();
        opponentItems_[k]->show();
    }
    highlight_ = 0; // the new list starts with its first item lit, as the menu did
    PaintHighlight();
    ShowTitleMsg(0, Tr(kChoose));
    Announce(this, Tr(kChoose)); // the prompt, which no focus move would read
}

void TitleWindow::MenuClicked(int item) {
    GameState& s = game_.state;
    switch (item) {
    case 0: // NEW: a hundred yen and a clean record; nothing is stored until SAVE
        s.Money = 100;
        for (int i = 1; i <= 3; ++i)
            s.WinCount[i] = s.LostCount[i] = s.DrawCount[i] = 0;
        for (int j = 1; j <= 9; ++j)
            s.YakuCount[j] = 0;
        ShowOpponentList();
        emit menuChosen(item);
        break;
    case 1: // LOAD: go on with what was read when the screen loaded
        ShowRank(DisplayText(RankCaption(s.Money)));
        ShowOpponentList();
        emit menuChosen(item);
        break;
    case 2:
        close();
        break;
    default:
        break;
    }
}

void TitleWindow::OpponentClicked(int opponent) {
    game_.state.Opponent = static_cast<Flag>(opponent);
    emit opponentChosen(opponent);
    close();
}

} // namespace varnok
