#include "table/TableWindow.h"

#include "art/PortraitLooks.h"
#include "i18n/Language.h"
#include "opponents/Roster.h"
#include "portrait/PortraitCompositor.h"
#include "table/AmountBox.h"
#include "table/DrawnArt.h"
#include "table/GameFiles.h"
#include "table/PortraitPictures.h"
#include "table/TableCoach.h"
#include "table/TableKeys.h"
#include "table/TableSounds.h"
#include "table/TableTexts.h"
#include "ui/AccessibleTree.h"
#include "ui/ActionButton.h"
#include "ui/Announcement.h"
#include "ui/ControlName.h"
#include "ui/DrawnPictures.h"
#include "ui/FocusLineEdit.h"
#include "ui/HeldKeys.h"
#include "ui/JapaneseFont.h"
#include "ui/LayoutRect.h"
#include "ui/Palette.h"
#include "ui/PictureLabel.h"
#include "ui/RoundedShape.h"
#include "ui/ScaledPicture.h"
#include "ui/WindowIcon.h"
#include "ui/WindowScale.h"
#include "ui/ZoomSteps.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace varnok {
namespace {

constexpr int kCardRowTop = 352;
constexpr QSize kTableSize(770, 493); // at 1x
constexpr int kMarkedRise = 16;       // a card marked for the exchange is pushed up this far

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QString& text, double points,
                  const QColor& colour) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setFont(ScreenFont(points, true));
    label->setProperty("drawnWidth", place.width() * 15); // in twips, for a caption fitted later
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);    // a label's text starts at its top
    SetTextColour(label, colour);
    return label;
}

// Yellow digits on black in a single black border: the three amounts and the stake boxes.
// A caption beside an amount, in its drawn size (bold 12 point) where it fits its place, as the
// Japanese do. A longer English word ("yen") may take the room up to the next control, `roomTwips`
// wide, and a smaller size if it needs one; so does a word whose descender would leave the place
// ("Money"), drawn from the top of a place no taller than the font.
void FitCaption(QLabel* label, int roomTwips) {
    // Worked out in the 1x layout and placed at the window's factor.
    QFont font = ScreenFont(12, true);
    const QRect base = BaseGeometry(label);
    const int own = LayoutRect(0, 0, label->property("drawnWidth").toInt(), 240).width();
    const int room =
        LayoutRect(0, 0, std::max(roomTwips, label->property("drawnWidth").toInt()), 240).width();
    const QString text = label->text();
    const auto place = [&](int width) {
        SetBaseFont(label, font);
        PlaceAt(label, QRect(base.topLeft(), QSize(width, base.height())));
    };
    if (CurrentLanguage() == Language::Japanese) { // the table's own captions, as drawn
        place(own);
        return;
    }
    const int width = QFontMetrics(font).horizontalAdvance(text) <= own ? own : room;
    // Fitting at 1x is not enough: font sizes and places round apart at the zoom steps.
    const auto fits = [&] {
        for (const double step : kZoomSteps) {
            QFont zoomed = font;
            zoomed.setPixelSize(ZoomedFontPixels(font.pixelSize(), step));
            const int w = ZoomedLength(base.x() + width, step) - ZoomedLength(base.x(), step);
            const int h = ZoomedLength(base.y() + base.height(), step) - ZoomedLength(base.y(), step);
            const QFontMetrics metrics(zoomed);
            if (metrics.boundingRect(QRect(0, 0, w, h), Qt::AlignLeft | Qt::AlignTop, text).width() > w ||
                metrics.ascent() + metrics.tightBoundingRect(text).bottom() + 1 > h)
                return false;
        }
        return true;
    };
    while (font.pixelSize() > 9 && !fits())
        font.setPixelSize(font.pixelSize() - 1);
    place(width);
}

QLabel* MakeAmountBox(QWidget* parent, const QString& name, const QRect& place, double points) {
    auto* box = new AmountBox(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(ScreenFont(points, true));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, kYellow);
    box->setPalette(palette);
    return box;
}

ActionButton* MakeButton(QWidget* parent, const QString& name, QAction* command, const QRect& place) {
    auto* button = new ActionButton(command, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(ScreenFont(12, true));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

TableWindow::TableWindow(Game& game, const QString& programFolder, QWidget* parent)
    : QWidget(parent), game_(game), folder_(programFolder), flow_(game, *this) {
    SetAccessibleRole(this, QAccessible::Window); // before anything speaks of it: its shapes left out
    setObjectName(QStringLiteral("form_Main"));
    setWindowTitle(QStringLiteral("Varnok"));
    resize(kTableSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kTableGreen);
    setPalette(palette);
    SetWindowIcon(this);
    setFocusPolicy(Qt::StrongFocus);
    DrawTableArtAtAnySize();

    BuildTable();
    BuildPanels();
    BuildSidePanel();
    coach_ =
        new TableCoach(*this, {sidePanel_, playerCards_, stakeBoxes_, dataButton_, helpButton_}, game_.state);
    buttons_.push_back({"cmd_Hint", coach_->button()});
    sounds_ = new TableSounds(this);
    observer_ = coach_; // what the flow shows, the coach sees

    balloonTimer_ = new QTimer(this);
    balloonTimer_->setObjectName(QStringLiteral("timer_Next"));
    balloonTimer_->setInterval(10000);
    balloonTimer_->setTimerType(Qt::PreciseTimer); // a coarse timer may fire half a second early
    connect(balloonTimer_, &QTimer::timeout, this, &TableWindow::OnTimer);

    Retranslate();
    SetTabOrder();
    HeldKeys::Watch();
    HeldKeys::NewPhase(); // a key held from the screen before steps nothing here
    coach_->JoinTabOrder();
    // Labels and frames keep their own clicks: a click on the money or a card must not close the
    // balloon the way a click on the bare table does. Every control's keys pass here first.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    // Built at 1x; from here on every control is placed at the window's factor.
    auto* scale = new WindowScale(*this, kTableSize, WindowScale::Sizing::FollowsWindow, true);
    connect(scale, &WindowScale::scaled, this, [this] {
        RefreshPictures(this);
        DrawFace();
    });
    scale->Capture();
}

TableWindow::~TableWindow() {
    closing_ = true;
    emit balloonDismissed(); // a handler still waiting must not wait for a window that is gone
    // The style keeps its drawings of our buttons and frames keyed by their palettes, which no later
    // table shares: without this, every visit of the table would leave its drawings behind.
    QPixmapCache::clear();
}

void TableWindow::BuildTable() {
    // The opponent's row, then the player's, each from the left: the order a screen reader reads.
    for (int k = 0; k < kSlots; ++k) {
        opponentCards_[k] = new QLabel(this);
        opponentCards_[k]->setObjectName(ControlName("img_Card1", k));
        opponentCards_[k]->setGeometry(LayoutRect(1560 * k, 0, 1500, 2100));
        opponentCards_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (int k = 0; k < kSlots; ++k) {
        playerCards_[k] = new QLabel(this);
        playerCards_[k]->setObjectName(ControlName("img_Card2", k));
        playerCards_[k]->setGeometry(LayoutRect(1560 * k, 5280, 1500, 2100));
        playerCards_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (int side = 0; side < 2; ++side) {
        handNames_[side] =
            MakeLabel(this, "", LayoutRect(1560, side == 0 ? 2160 : 4800, 4620, 495), {}, 24, kYellow);
        handNames_[side]->setObjectName(ControlName("lbl_Yaku", side));
        handNames_[side]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        handNames_[side]->hide();
    }
    moneyCaptions_[Index(MoneyBox::Table)] =
        MakeLabel(this, "Label2", LayoutRect(120, 2880, 1470, 240), {}, 12, Qt::white);
    tableMoneyBox_ =
        MakeAmountBox(this, QStringLiteral("txt_Money_Ba"), LayoutRect(120, 3120, 2175, 495), 14.25);
    yenSigns_[Index(MoneyBox::Table)] =
        MakeLabel(this, "Label5", LayoutRect(2400, 3360, 270, 240), {}, 12, Qt::white);
    moneyCaptions_[Index(MoneyBox::Stake)] =
        MakeLabel(this, "Label6", LayoutRect(120, 3720, 780, 240), {}, 12, Qt::white);
    stakeMoneyBox_ =
        MakeAmountBox(this, QStringLiteral("txt_Money_Bet"), LayoutRect(120, 3960, 2175, 495), 14.25);
    yenSigns_[Index(MoneyBox::Stake)] =
        MakeLabel(this, "Label8", LayoutRect(2400, 4200, 270, 240), {}, 12, Qt::white);

    hintShape_ = new RoundedShape(this);
    hintShape_->setObjectName(QStringLiteral("shp_Navi"));
    hintShape_->setGeometry(LayoutRect(2760, 2760, 4695, 1935));
    hintShape_->hide();
    SetDecorative(hintShape_);
    hintText_ = MakeLabel(this, "lbl_Navi", LayoutRect(2880, 2880, 4425, 1080), {}, 12, Qt::black);
    hintText_->setWordWrap(true);
    hintText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hintText_->hide();

    balloonShape_ = new RoundedShape(this);
    balloonShape_->setObjectName(QStringLiteral("shp_Msg(0)"));
    balloonShape_->setGeometry(LayoutRect(2760, 2760, 4695, 1935));
    balloonShape_->hide();
    SetDecorative(balloonShape_);
    balloonText_ = MakeLabel(this, "lbl_Msg(0)", LayoutRect(2880, 2880, 4425, 1680), {}, 12, Qt::black);
    balloonText_->setWordWrap(true);
    balloonText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    balloonText_->hide();
    balloonPointer_ = new QLabel(this);
    balloonPointer_->setObjectName(QStringLiteral("img_Msg(0)"));
    balloonPointer_->setGeometry(LayoutRect(7440, 3000, 240, 180));
    ShowPicture(balloonPointer_, QStringLiteral(":/art/pointer_table.png"));
    balloonPointer_->hide();
    SetDecorative(balloonPointer_);
}

void TableWindow::BuildPanels() {
    for (int i = 0; i < 5; ++i) {
        const Panel panel = kPanels[i];
        auto* frame = new QFrame(this);
        panels_[i] = frame;
        frame->setObjectName(ControlName("frm_Navi", i));
        SetAccessibleRole(frame, QAccessible::Grouping); // a panel of the table, not a window
        frame->setGeometry(panel == Panel::SecondBet || panel == Panel::AnswerRaise
                               ? LayoutRect(2880, 3480, 4455, 1095)
                               : LayoutRect(2880, 4080, 4455, 495));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, Qt::white);
        frame->setPalette(palette);
        frame->hide();

        if (HasStake(panel)) {
            const int top =
                panel == Panel::Bet ? 0 : 600; // the stake row sits under CALL in the raise panels
            QLabel* amount =
                MakeAmountBox(frame, ControlName("Label4", i), LayoutRect(0, top, 2175, 495), 14.25);
            amount->setText(QStringLiteral("0"));
            amount->setContentsMargins(1, 1, 3, 1); // its "0" clear of the focus ring's right side
            SetDecorative(amount); // the "0" that reads on from the box's tens: the box says the stake
            auto* box = new FocusLineEdit(frame);
            stakeBoxes_[i] = box;
            box->setObjectName(ControlName("txt_Bet", i));
            box->setGeometry(LayoutRect(20, top + 30, 1935, 400));
            box->setFrame(false);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setFont(ScreenFont(14.25, true));
            box->setAttribute(Qt::WA_InputMethodEnabled, false); // an input method would swallow the keys
            QPalette boxPalette = box->palette();
            boxPalette.setColor(QPalette::Base, Qt::black);
            boxPalette.setColor(QPalette::Text, kYellow);
            box->setPalette(boxPalette);
            connect(box, &QLineEdit::textChanged, this,
                    [this, panel](const QString& text) { flow_.StakeChanged(panel, text.toStdString()); });
            auto* plus = AddButton(frame, "Command6", i, "+", LayoutRect(2160, top, 375, 255));
            auto* minus = AddButton(frame, "Command5", i, "-", LayoutRect(2160, top + 240, 375, 255));
            plusButtons_[i] = plus;
            minusButtons_[i] = minus;
            // The focus frames the whole amount, its fixed "0" with it: the box less the column of
            // pixels the "+" and "-" buttons cover.
            box->RingAround(amount->geometry().adjusted(0, 0, -1, 0));
            // Each step says the stake it left, in yen: the box's own number counts tens.
            connect(plus->action(), &QAction::triggered, this, [this, panel, box] {
                flow_.Plus(panel);
                Announce(this, StakeSpoken(box->text()));
            });
            connect(minus->action(), &QAction::triggered, this, [this, panel, box] {
                flow_.Minus(panel);
                Announce(this, StakeSpoken(box->text()));
            });
            if (panel == Panel::Bet) {
                actionButtons_[i] = AddButton(frame, "cmd_Bet", i, "BET", LayoutRect(2880, 0, 1575, 495));
                connect(actionButtons_[i]->action(), &QAction::triggered, this, [this] {
                    PlayCue(sound::Cue::Bet);
                    flow_.Bet();
                });
            } else {
                actionButtons_[i] =
                    AddButton(frame, "cmd_Raise", i, "RAISE", LayoutRect(2880, 600, 1575, 495));
                connect(actionButtons_[i]->action(), &QAction::triggered, this, [this, panel] {
                    sounds_->Play(sound::Cue::Raise, true);
                    flow_.PlayerRaise(panel);
                });
            }
        }
    }
    // START and TITLE are the Ready panel's buttons 0 and 1, as the controls' names have them.
    auto button = [this](int panel, const char* role, int index, const char* caption, int left,
                         auto handler) {
        ActionButton* b = AddButton(panels_[panel], role, index, caption, LayoutRect(left, 0, 1575, 495));
        connect(b->action(), &QAction::triggered, this, handler);
        return b;
    };
    drawButton_ = button(1, "cmd_Draw", 1, "DRAW", 360, [this] {
        coach_->Exchanging(); // the marked cards go, whatever comes in their place
        flow_.Draw();
    });
    callButtons_[1] = button(1, "cmd_Call", 1, "CALL", 2520, [this] { flow_.Call(Panel::Draw); });
    callButtons_[2] = button(2, "cmd_Call", 2, "CALL", 2880, [this] {
        PlayCue(sound::Cue::Call);
        flow_.Call(Panel::SecondBet);
    });
    callButtons_[3] = button(3, "cmd_Call", 3, "CALL", 360, [this] {
        PlayCue(sound::Cue::Call);
        flow_.Call(Panel::AnswerRaise);
    });
    foldButton_ = button(3, "cmd_Fault", 3, "FAULT", 2520, [this] {
        PlayCue(sound::Cue::Fold);
        flow_.Fold();
    });
    startButton_ = button(4, "cmd_Start", 0, "START", 360, [this] { flow_.Start(); });
    titleButton_ = button(4, "cmd_Title", 1, "TITLE", 2520, [this] { flow_.Title(); });
}

void TableWindow::BuildSidePanel() {
    auto* side = new QFrame(this);
    sidePanel_ = side;
    side->setObjectName(QStringLiteral("Frame1"));
    SetAccessibleRole(side, QAccessible::Grouping);
    side->setGeometry(LayoutRect(7800, 0, 3855, 7455));
    side->setFrameShape(QFrame::NoFrame);
    side->setAutoFillBackground(true);
    QPalette palette = side->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240)); // the window's standard face
    side->setPalette(palette);

    portrait_ = new QLabel(side);
    portrait_->setObjectName(QStringLiteral("pic_Main"));
    portrait_->setGeometry(LayoutRect(0, 0, 3750, 4500));
    moneyCaptions_[Index(MoneyBox::Money)] =
        MakeLabel(side, "Label1", LayoutRect(120, 4560, 780, 240), {}, 12, QColor(0, 255, 255));
    moneyBox_ = MakeAmountBox(side, QStringLiteral("txt_Money"), LayoutRect(120, 4800, 3255, 495), 18);
    yenSigns_[Index(MoneyBox::Money)] =
        MakeLabel(side, "Label3", LayoutRect(3405, 5040, 270, 240), {}, 12, QColor(0, 255, 255));

    saveButton_ = AddButton(side, "Command1", -1, "SAVE", LayoutRect(240, 5520, 1575, 495));
    loadButton_ = AddButton(side, "Command2", -1, "LOAD", LayoutRect(2040, 5520, 1575, 495));
    dataButton_ = AddButton(side, "Command7", -1, "DATA", LayoutRect(240, 6120, 1575, 495));
    helpButton_ = AddButton(side, "Command3", -1, "HELP", LayoutRect(240, 6720, 1575, 495));
    aboutButton_ = AddButton(side, "Command4", -1, "ABOUT", LayoutRect(2040, 6720, 1575, 495));
    connect(saveButton_->action(), &QAction::triggered, this, &TableWindow::saveClicked);
    connect(loadButton_->action(), &QAction::triggered, this, &TableWindow::loadClicked);
    connect(dataButton_->action(), &QAction::triggered, this, &TableWindow::dataClicked);
    connect(helpButton_->action(), &QAction::triggered, this, &TableWindow::helpClicked);
    connect(aboutButton_->action(), &QAction::triggered, this, &TableWindow::aboutClicked);
}

ActionButton* TableWindow::AddButton(QWidget* parent, const char* role, int index, const char* caption,
                                     const QRect& place) {
    ActionButton* button =
        MakeButton(parent, index < 0 ? QString::fromLatin1(role) : ControlName(role, index),
                   new QAction(QLatin1String(caption), this), place);
    buttons_.push_back({role, button});
    return button;
}

// ---- Names for screen readers, and the Tab order -----------------------------------------------------

void TableWindow::ShowJournalMark(const QString& mark, const QString& full) {
    if (!journalMark_) {
        // As the balloon writes: black on white in a thin black line, small, out of the cards' way.
        journalMark_ = new QLabel(this);
        journalMark_->setObjectName(QStringLiteral("lbl_Journal"));
        SetBaseFont(journalMark_, ScreenFont(9, false));
        journalMark_->setStyleSheet(QStringLiteral(
            "QLabel { background: white; color: black; border: 1px solid black; padding: 0 3px; }"));
    }
    journalMark_->setText(mark);
    journalMark_->setToolTip(full);
    journalMark_->setAccessibleName(mark);
    journalMark_->setAccessibleDescription(full);
    // Sized by its text at the window's factor, kept in the 1x layout like every control.
    journalMark_->adjustSize();
    const double factor = ScaleOf(this);
    const QSize base(static_cast<int>(std::ceil(journalMark_->width() / factor)),
                     static_cast<int>(std::ceil(journalMark_->height() / factor)));
    PlaceAt(journalMark_, QRect(LayoutRect(120, 4500, 0, 0).topLeft(), base));
    journalMark_->setVisible(!mark.isEmpty());
}

void TableWindow::Retranslate() {
    setAccessibleName(TableName());
    for (const MoneyBox which : kMoneyBoxes) {
        moneyCaptions_[Index(which)]->setText(MoneyCaption(which));
        yenSigns_[Index(which)]->setText(YenSign());
        // The units up to the hint panel on the table (2760) and up to the window's edge beside the
        // money (3750 into the side panel); the captions in their own places.
        FitCaption(yenSigns_[Index(which)], which == MoneyBox::Money ? 345 : 360);
        FitCaption(moneyCaptions_[Index(which)], 0);
    }
    foldButton_->action()->setText(FoldCaption());

    for (const TableButton& made : buttons_) {
        QPushButton* const button = made.button;
        const QString own = QString::fromUtf8(made.role.data(), static_cast<qsizetype>(made.role.size()));
        if (const QString name = ButtonName(button->objectName()); !name.isEmpty())
            button->setAccessibleName(name);
        for (const KeyRow& row : kKeyTable)
            if (row.place == KeyPlace::Table && row.button && own == QLatin1String(row.button))
                button->setAccessibleDescription(KeyDescription(QLatin1String(row.label)));
        if (own == QLatin1String("Command6") || own == QLatin1String("Command5"))
            button->setAccessibleDescription(
                KeyDescription(own == QLatin1String("Command6") ? QStringLiteral("↑") : QStringLiteral("↓")));
    }
    for (QLineEdit* box : stakeBoxes_)
        if (box) {
            box->setAccessibleName(StakeBoxName());
            box->setAccessibleDescription(StakeBoxDescription());
        }
    hintText_->setAccessibleDescription(HintDescription());
    balloonText_->setAccessibleDescription(BalloonDescription());
    for (int i = 0; i < 5; ++i)
        panels_[i]->setAccessibleName(PanelName(i));
    sidePanel_->setAccessibleName(SidePanelName());
    for (int k = 0; k < kSlots; ++k)
        playerCards_[k]->setAccessibleDescription(CardKeyDescription(k));
    portrait_->setAccessibleDescription(PortraitDescription());
    if (IsOpponent(face_.opponent))
        portrait_->setAccessibleName(OpponentName(face_.opponent));
    for (int side = 0; side < 2; ++side) {
        handNames_[side]->setAccessibleDescription(HandDescription(side == kOpponentSide));
        NameCards(side == kOpponentSide ? Side::Opponent : Side::Player);
    }
    QLabel* const amounts[] = {moneyBox_, tableMoneyBox_, stakeMoneyBox_};
    for (const MoneyBox which : kMoneyBoxes)
        amounts[Index(which)]->setAccessibleName(MoneyName(which, amounts[Index(which)]->text()));

    // What is on show now speaks the new language too.
    if (!balloonText_->isHidden())
        ShowLineText(shownLine_);
    if (!hintText_->isHidden())
        hintText_->setText(LineShown(shownHint_));
    if (!handNames_[0]->isHidden())
        NameHands();
    coach_->Retranslate();
}

void TableWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

// Panels in the order they read, top left to bottom right; then the side buttons.
void TableWindow::SetTabOrder() {
    // clang-format off
    QWidget* const chain[] = {
        stakeBoxes_[0], plusButtons_[0], minusButtons_[0], actionButtons_[0],                 // Bet
        drawButton_, callButtons_[1],                                                         // Draw
        callButtons_[2], stakeBoxes_[2], plusButtons_[2], minusButtons_[2], actionButtons_[2], // Second bet
        callButtons_[3], foldButton_, stakeBoxes_[3], plusButtons_[3], minusButtons_[3],
        actionButtons_[3],                                                                    // Answer raise
        startButton_, titleButton_,                                                           // Ready
        saveButton_, loadButton_, dataButton_, helpButton_, aboutButton_};
    // clang-format on
    for (std::size_t k = 1; k < std::size(chain); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void TableWindow::NameCards(Side which) {
    const int side = Row(which);
    const auto& row = which == Side::Opponent ? opponentCards_ : playerCards_;
    const GameState& s = game_.state;
    for (int k = 0; k < kSlots; ++k) {
        QString name = NoCardName();
        if (rowShown_[side] && faceDown_[side]) {
            name = FaceDownCardName();
        } else if (rowShown_[side]) {
            const int rank = s.CardRank[side][k];
            const int suit = s.CardSuit[side][k];
            name = side == kPlayerSide && cardMarked_[k] ? MarkedCardName(rank, suit) : CardName(rank, suit);
        }
        row[k]->setAccessibleName(name);
        SetDecorative(row[k], !rowShown_[side]); // no card is there to be read
    }
}

// ---- Clicks on the table and the balloon ----------------------------------------------------------

void TableWindow::Dismiss(BalloonEnd why) {
    balloonClosed_ = true;
    dismissedBy_ = why;
    balloonTimer_->stop();
    if (why != BalloonEnd::Timer)
        HideMsg();
    emit balloonDismissed();
}

void TableWindow::OnTimer() {
    // The line stays on screen; the waiting handler hides it.
    Dismiss(BalloonEnd::Timer);
}

bool TableWindow::event(QEvent* event) {
    if (IsPixelRatioChange(event)) {
        // Moved to a screen with another pixel ratio: every picture again, from the art for that ratio.
        RefreshPictures(this);
        DrawFace();
    }
    return QWidget::event(event);
}

void TableWindow::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    // The table itself holds the focus while a line is shown or between panels: a frame on the
    // green round the middle panel, black at 6:1 against the cloth.
    const int width = ScaledLength(this, kFocusFrameWidth);
    QPainter painter(this);
    DrawFocusFrame(painter, QRectF(hintShape_->geometry()).adjusted(-width, -width, width, width), Qt::black,
                   width);
}

void TableWindow::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void TableWindow::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void TableWindow::mousePressEvent(QMouseEvent* event) {
    clicks_.IsClick(event);
}

void TableWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    clicks_.IsClick(event);
}

void TableWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.IsClick(event))
        Dismiss(BalloonEnd::Clicked);
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(this, *event))
        QWidget::keyPressEvent(event);
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress)
        return HandleKey(watched, *static_cast<QKeyEvent*>(event));
    if (type == QEvent::KeyRelease)
        // Space presses a button as it goes down (below); the button's own press on release would
        // click once more, and once for every repeat a held Space brings as a release and a press.
        return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space && qobject_cast<QPushButton*>(watched);
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QWidget::eventFilter(watched, event);
    if (!qobject_cast<QLabel*>(watched) && !qobject_cast<QFrame*>(watched))
        return QWidget::eventFilter(watched, event); // buttons and stake boxes take their own clicks
    if (clicks_.IsClick(event)) {
        if (watched == balloonText_) {
            Dismiss(BalloonEnd::Clicked);
        } else {
            for (int k = 0; k < kSlots; ++k)
                if (watched == playerCards_[k])
                    flow_.CardClick(k);
        }
    }
    return true; // kept here: never passed on to the table
}

bool TableWindow::HandleKey(QObject* receiver, const QKeyEvent& event) {
    const int key = event.key();
    const bool confirm = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const bool inStakeBox = std::find(stakeBoxes_.begin(), stakeBoxes_.end(), receiver) != stakeBoxes_.end();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (!HeldKeys::MayStep(event))
            return true; // a held arrow steps on, but only in the phase it was pressed in
    } else if (HeldKeys::IsRepeat(event) && key != Qt::Key_Tab && key != Qt::Key_Backtab &&
               (confirm || IsTableKey(event) || !inStakeBox)) {
        return true; // a held key acts once; only typing in the stake box repeats
    }
    if (confirm && balloonText_->isVisible()) {
        Dismiss(BalloonEnd::Key); // while a line is shown these keys close it and do nothing else
        return true;
    }
    if (IsHistoryKey(event)) {
        if (dataButton_->isVisible() && dataButton_->isEnabled())
            emit historyRequested();
        return true;
    }
    if (key == Qt::Key_Space && !(event.modifiers() & ~Qt::KeypadModifier)) {
        if (auto* button = qobject_cast<QPushButton*>(receiver)) {
            if (button->isVisible() && button->isEnabled())
                button->click();
            return true;
        }
    }
    if (QPushButton* button = ButtonForKey(buttons_, event)) {
        button->click();
        return true;
    }
    if (IsTableKey(event))
        return true; // bound, but its button is not on offer: never typed into a stake box
    if (flow_.VisiblePanel() == Panel::Draw && key >= Qt::Key_1 && key <= Qt::Key_5 &&
        !(event.modifiers() & ~Qt::KeypadModifier)) {
        flow_.CardClick(key - Qt::Key_1);
        return true;
    }
    for (int i : {0, 2, 3}) {
        if (receiver != stakeBoxes_[i])
            continue;
        QPushButton* target = key == Qt::Key_Up                               ? plusButtons_[i]
                              : key == Qt::Key_Down                           ? minusButtons_[i]
                              : key == Qt::Key_Return || key == Qt::Key_Enter ? actionButtons_[i]
                                                                              : nullptr;
        if (!target)
            return false;
        if (target->isVisible() && target->isEnabled())
            target->click();
        return true;
    }
    return false;
}

void TableWindow::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program; a handler waiting for the balloon must leave at once.
    closing_ = true;
    emit balloonDismissed();
    event->accept();
}

BalloonEnd TableWindow::WaitForBalloon(bool takeFocus) {
    QPointer<TableWindow> self(this);
    QEventLoop loop;
    connect(this, &TableWindow::balloonDismissed, &loop, &QEventLoop::quit);
    balloonClosed_ = false;
    // The loop sleeps until something happens: a click, the timer, a side button.
    while (self && !closing_ && !balloonClosed_) {
        if (takeFocus)
            setFocus();
        loop.exec();
    }
    if (!self || closing_)
        return BalloonEnd::WindowClosed;
    return dismissedBy_;
}

// ---- What the flow shows ----------------------------------------------------------------------------

void TableWindow::ShowFace(int opponent, Face face) {
    if (!IsOpponent(opponent))
        return;
    face_ = {opponent, face};
    composedFace_ = QImage(); // a face shown is read from its files again
    observer_->Face(face);
    DrawFace();
}

void TableWindow::DrawFace() {
    if (!IsOpponent(face_.opponent))
        return;
    // At a scale the files do not serve, drawn at its own pixels (the files' face meanwhile).
    const qreal ratio = devicePixelRatioF();
    if (!FilesServe(ratio * ScaleOf(this))) {
        QPointer<TableWindow> self(this);
        const ShownFace asked = face_;
        const double pixelScale = ratio * ScaleOf(this);
        QImage drawn = DrawnPicture(PortraitKey(face_.opponent, face_.face.eye, face_.face.mouth), pixelScale,
                                    this, [self, asked, pixelScale] {
                                        // Neither another face nor a size left since is drawn again.
                                        if (self && self->face_.opponent == asked.opponent &&
                                            self->face_.face.eye == asked.face.eye &&
                                            self->face_.face.mouth == asked.face.mouth &&
                                            self->devicePixelRatioF() * ScaleOf(self) == pixelScale)
                                            self->DrawFace();
                                    });
        if (!drawn.isNull()) {
            drawn.setDevicePixelRatio(ratio);
            portrait_->setPixmap(QPixmap::fromImage(drawn));
            portrait_->setAccessibleName(OpponentName(face_.opponent));
            return;
        }
    }
    // Read when shown, at the scale of the screen the window is on now; a face read at the other file
    // scale does as well while it only stands in for the drawing.
    const int fileScale = PictureScale(ratio * ScaleOf(this));
    if (composedFace_.isNull() || (composedScale_ != fileScale && FilesServe(ratio * ScaleOf(this)))) {
        const PortraitPictures pictures =
            LoadPortraitPictures(folder_, face_.opponent, ratio * ScaleOf(this));
        composedFace_ =
            ComposePortrait(pictures.file, kPortraits[static_cast<std::size_t>(face_.opponent)],
                            pictures.eyes, pictures.mouth, face_.face.eye, face_.face.mouth, pictures.scale);
        composedFace_.setDevicePixelRatio(pictures.scale); // the same 250 x 300 on the table at either scale
        composedScale_ = fileScale;
    }
    // One step: no half-drawn face.
    portrait_->setPixmap(QPixmap::fromImage(PictureAtScale(composedFace_, ScaleOf(this), ratio)));
    portrait_->setAccessibleName(OpponentName(face_.opponent));
}

void TableWindow::SetSoundOutput(sound::SoundOutput* output) {
    sounds_->SetOutput(output);
}

void TableWindow::PlayCue(sound::Cue cue) {
    sounds_->Play(cue);
}

void TableWindow::ShowMoney(MoneyBox which, Amount value) {
    QLabel* const boxes[] = {moneyBox_, tableMoneyBox_, stakeMoneyBox_};
    QLabel* box = boxes[Index(which)];
    box->setText(QString::number(value));
    box->setAccessibleName(MoneyName(which, box->text()));
}

void TableWindow::ShowMsg(const Line& line) {
    if (const std::optional<sound::Cue> cue = CueForLine(line))
        sounds_->Play(*cue, false); // the opponent's raise too waits its turn
    observer_->Said(line);
    ShowLineText(line);
    balloonText_->show();
    balloonText_->raise();
    balloonShape_->show();
    balloonShape_->stackUnder(balloonText_);
    balloonPointer_->show();
    HeldKeys::NewPhase();
    // A screen reader reads the new line as it comes: the toolkit offers no announcement of its own.
    for (const QAccessible::Event kind : {QAccessible::NameChanged, QAccessible::ObjectShow}) {
        QAccessibleEvent said(balloonText_, kind);
        QAccessible::updateAccessibility(&said);
    }
    // With the line, the amounts the player's own action did not change (an ante, a raise, a
    // settlement): everything since the last panel.
    QString said = balloonText_->accessibleName();
    QLabel* const amounts[] = {moneyBox_, tableMoneyBox_, stakeMoneyBox_};
    for (int which = 0; which < 3; ++which) {
        if (amounts[which]->text() != moneySeen_[which])
            said += QLatin1Char(' ') + amounts[which]->accessibleName();
        moneySeen_[which] = amounts[which]->text();
    }
    Announce(this, said);
    balloonTimer_->start(); // every line gets its full ten seconds
}

void TableWindow::ShowLineText(const Line& line) {
    shownLine_ = line;
    balloonText_->setText(LineShown(line));
    balloonText_->setAccessibleName(
        QString(balloonText_->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

void TableWindow::HideMsg() {
    HeldKeys::NewPhase();
    balloonText_->hide();
    balloonShape_->hide();
    balloonPointer_->hide();
}

void TableWindow::ShowCard(Side which, bool faceDown) {
    const auto& row = which == Side::Opponent ? opponentCards_ : playerCards_;
    const GameState& s = game_.state;
    const int side = Row(which);
    // The player's row comes dealt, or back from the exchange; the opponent's turns at the showdown.
    if (which == Side::Player)
        PlayCue(rowShown_[side] ? sound::Cue::Exchange : sound::Cue::Deal);
    else if (!faceDown)
        PlayCue(sound::Cue::Showdown);
    for (int k = 0; k < kSlots; ++k) {
        const QString file = faceDown ? CardBackFile(folder_)
                                      : CardFaceFile(folder_, s.CardRank[side][k], s.CardSuit[side][k]);
        ShowPicture(row[k], file); // reloaded every time; a vanished file leaves the card empty
    }
    rowShown_[side] = true;
    faceDown_[side] = faceDown;
    NameCards(which);
}

void TableWindow::HideCard(Side which) {
    for (QLabel* card : which == Side::Opponent ? opponentCards_ : playerCards_)
        ShowPicture(card, QString());
    rowShown_[Row(which)] = false;
    NameCards(which);
}

void TableWindow::MoveCard(int slot, bool marked) {
    PlayCue(marked ? sound::Cue::CardUp : sound::Cue::CardDown);
    cardMarked_[slot] = marked;
    QRect place = BaseGeometry(playerCards_[slot]);
    place.moveTop(marked ? kCardRowTop - kMarkedRise : kCardRowTop);
    PlaceAt(playerCards_[slot], place);
    NameCards(Side::Player);
    const GameState& s = game_.state;
    const int rank = s.CardRank[kPlayerSide][slot], suit = s.CardSuit[kPlayerSide][slot];
    Announce(this, marked ? MarkedCardName(rank, suit) : ReturnedCardName(rank, suit));
    coach_->MarksChanged();
}

void TableWindow::ResetCardRow() {
    for (QLabel* card : playerCards_) {
        QRect place = BaseGeometry(card);
        place.moveTop(kCardRowTop);
        PlaceAt(card, place);
    }
    cardMarked_ = {};
    NameCards(Side::Player);
}

void TableWindow::ShowYaku(int opponentCode, int playerCode) {
    yakuCodes_ = {opponentCode, playerCode};
    NameHands();
    for (QLabel* name : handNames_)
        name->show();
    Announce(this, HandsAnnounced(opponentCode, playerCode));
}

void TableWindow::NameHands() {
    for (int side = 0; side < 2; ++side) {
        handNames_[side]->setText(HandShown(yakuCodes_[side]));
        handNames_[side]->setAccessibleName(HandSpoken(yakuCodes_[side]));
    }
}

void TableWindow::HideYaku() {
    handNames_[0]->hide();
    handNames_[1]->hide();
}

void TableWindow::SetYakuColour(Side side, YakuColour colour) {
    SetTextColour(handNames_[Row(side)], colour == YakuColour::Red ? kRed : kYellow);
}

void TableWindow::ShowPanel(Panel panel, const Line& hint) {
    HeldKeys::NewPhase();
    shownHint_ = hint;
    hintText_->setText(LineShown(hint));
    hintText_->show();
    hintShape_->show();
    hintShape_->stackUnder(hintText_);
    QFrame* frame = panels_[static_cast<std::size_t>(Index(panel))];
    frame->show();
    frame->raise();
    // What the amounts show now is what the player's action made them.
    QLabel* const amounts[] = {moneyBox_, tableMoneyBox_, stakeMoneyBox_};
    for (int which = 0; which < 3; ++which)
        moneySeen_[which] = amounts[which]->text();
    observer_->Panel(panel);
    // The focus left on the table as the last panel went goes on to this panel's first control.
    if (!focusWidget() || focusWidget() == this)
        if (QWidget* first = FirstControl(panel))
            first->setFocus(Qt::OtherFocusReason);
    // The stake box alone would be read as its tens ("1"): the panel says what it is for, its hint
    // and the stake in yen.
    if (HasStake(panel))
        Announce(this, StakeArrival(Index(panel), hintText_->text(),
                                    stakeBoxes_[static_cast<std::size_t>(Index(panel))]->text()));
}

QWidget* TableWindow::FirstControl(Panel panel) const {
    QWidget* const firsts[] = {stakeBoxes_[0], drawButton_, callButtons_[2], callButtons_[3], startButton_};
    return firsts[Index(panel)];
}

void TableWindow::HidePanels() {
    HeldKeys::NewPhase();
    // A hidden control hands its focus to the next in the chain, a side button the player never
    // chose (Space would open the results). The table itself keeps it instead, framed.
    for (QFrame* frame : panels_)
        if (frame->isAncestorOf(focusWidget()))
            setFocus(Qt::OtherFocusReason);
    hintText_->hide();
    hintShape_->hide();
    for (QFrame* frame : panels_)
        frame->hide();
    observer_->Panel(std::nullopt);
}

void TableWindow::SetStakeText(Panel panel, const std::string& text) {
    QLineEdit* box = stakeBoxes_[static_cast<std::size_t>(Index(panel))];
    {
        const QSignalBlocker quiet(box); // the flow validates its own writes
        box->setText(QString::fromStdString(text));
    }
    coach_->StakeShown();
}

void TableWindow::SetActionEnabled(Panel panel, bool enabled) {
    actionButtons_[static_cast<std::size_t>(Index(panel))]->action()->setEnabled(enabled);
}

void TableWindow::SetSaveLoadEnabled(bool enabled) {
    saveButton_->action()->setEnabled(enabled);
    loadButton_->action()->setEnabled(enabled);
}

void TableWindow::LeaveTable() {
    // Hidden first, so that the title screen, and any message it brings, stands alone. Hiding is no
    // closing: the program does not end here for want of a window.
    hide();
    emit leftTable();
    deleteLater(); // we are inside one of our own handlers
}

} // namespace varnok
