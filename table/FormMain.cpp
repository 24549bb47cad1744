#include "table/FormMain.h"

#include "core/HandNames.h"
#include "opponents/Roster.h"
#include "table/AccessibleText.h"
#include "table/AmountBox.h"
#include "ui/DisplayText.h"
#include "table/GameFiles.h"
#include "portrait/PortraitCompositor.h"
#include "table/PortraitPictures.h"
#include "ui/RoundedShape.h"
#include "table/TableCoach.h"
#include "table/TableKeys.h"
#include "ui/AccessibleTree.h"
#include "ui/Announcement.h"
#include "ui/FocusButton.h"
#include "ui/FocusLineEdit.h"
#include "ui/HeldKeys.h"
#include "ui/JapaneseFont.h"
#include "ui/PictureLabel.h"
#include "ui/TableColours.h"
#include "ui/Twips.h"
#include "ui/WindowIcon.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QEventLoop>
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
#include <vector>

namespace varnok {
namespace {

using colours::kTableGreen;
constexpr QColor kYellow = colours::kAmountYellow;
constexpr QColor kRed(255, 0, 0);
constexpr int kCardRowTop = 352;

QString Name(const char* base, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(index);
}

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
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop); // a label's text starts at its top
    SetTextColour(label, colour);
    return label;
}

// Yellow digits on black in a single black border: the three amounts and the stake boxes.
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

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& place) {
    auto* button = new FocusButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(ScreenFont(12, true));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

FormMain::FormMain(Game& game, const QString& programFolder, QWidget* parent)
    : QWidget(parent), game_(game), folder_(programFolder), flow_(game, *this) {
    SetAccessibleRole(this, QAccessible::Window); // before anything speaks of it: its shapes left out
    setObjectName(QStringLiteral("form_Main"));
    setWindowTitle(QStringLiteral("Varnok"));
    setFixedSize(770, 493);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kTableGreen);
    setPalette(palette);
    SetWindowIcon(this);
    setFocusPolicy(Qt::StrongFocus);

    BuildTable();
    BuildPanels();
    BuildSidePanel();
    coach_ = new TableCoach(*this, *findChild<QWidget*>(QStringLiteral("Frame1")), game_.state);

    timer_Next_ = new QTimer(this);
    timer_Next_->setObjectName(QStringLiteral("timer_Next"));
    timer_Next_->setInterval(10000);
    timer_Next_->setTimerType(Qt::PreciseTimer); // a coarse timer may fire half a second early
    connect(timer_Next_, &QTimer::timeout, this, &FormMain::OnTimer);

    NameControls();
    SetTabOrder();
    HeldKeys::Watch();
    HeldKeys::NewPhase(); // a key held from the screen before steps nothing here
    coach_->JoinTabOrder();
    // Labels and frames keep their own clicks: a click on the money or a card must not close the
    // balloon the way a click on the bare table does. Every control's keys pass here first.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

FormMain::~FormMain() {
    closing_ = true;
    emit balloonDismissed(); // a handler still waiting must not wait for a window that is gone
    // The style keeps its drawings of our buttons and frames keyed by their palettes, which no later
    // table shares: without this, every visit of the table would leave its drawings behind.
    QPixmapCache::clear();
}

void FormMain::BuildTable() {
    // The opponent's row, then the player's, each from the left: the order a screen reader reads.
    for (int k = 0; k < kSlots; ++k) {
        img_Card1_[k] = new QLabel(this);
        img_Card1_[k]->setObjectName(Name("img_Card1", k));
        img_Card1_[k]->setGeometry(TwipsRect(1560 * k, 0, 1500, 2100));
        img_Card1_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (int k = 0; k < kSlots; ++k) {
        img_Card2_[k] = new QLabel(this);
        img_Card2_[k]->setObjectName(Name("img_Card2", k));
        img_Card2_[k]->setGeometry(TwipsRect(1560 * k, 5280, 1500, 2100));
        img_Card2_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    for (int side = 0; side < 2; ++side) {
        lbl_Yaku_[side] =
            MakeLabel(this, "", TwipsRect(1560, side == 0 ? 2160 : 4800, 4620, 495), {}, 24, kYellow);
        lbl_Yaku_[side]->setObjectName(Name("lbl_Yaku", side));
        lbl_Yaku_[side]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lbl_Yaku_[side]->hide();
    }
    MakeLabel(this, "Label2", TwipsRect(120, 2880, 1470, 240), QStringLiteral("場にあるお金"), 12, Qt::white);
    txt_Money_Ba_ =
        MakeAmountBox(this, QStringLiteral("txt_Money_Ba"), TwipsRect(120, 3120, 2175, 495), 14.25);
    MakeLabel(this, "Label5", TwipsRect(2400, 3360, 270, 240), QStringLiteral("円"), 12, Qt::white);
    MakeLabel(this, "Label6", TwipsRect(120, 3720, 780, 240), QStringLiteral("掛け金"), 12, Qt::white);
    txt_Money_Bet_ =
        MakeAmountBox(this, QStringLiteral("txt_Money_Bet"), TwipsRect(120, 3960, 2175, 495), 14.25);
    MakeLabel(this, "Label8", TwipsRect(2400, 4200, 270, 240), QStringLiteral("円"), 12, Qt::white);

    shp_Navi_ = new RoundedShape(this);
    shp_Navi_->setObjectName(QStringLiteral("shp_Navi"));
    shp_Navi_->setGeometry(TwipsRect(2760, 2760, 4695, 1935));
    shp_Navi_->hide();
    SetDecorative(shp_Navi_);
    lbl_Navi_ = MakeLabel(this, "lbl_Navi", TwipsRect(2880, 2880, 4425, 1080), {}, 12, Qt::black);
    lbl_Navi_->setWordWrap(true);
    lbl_Navi_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Navi_->hide();

    shp_Msg_ = new RoundedShape(this);
    shp_Msg_->setObjectName(QStringLiteral("shp_Msg(0)"));
    shp_Msg_->setGeometry(TwipsRect(2760, 2760, 4695, 1935));
    shp_Msg_->hide();
    SetDecorative(shp_Msg_);
    lbl_Msg_ = MakeLabel(this, "lbl_Msg(0)", TwipsRect(2880, 2880, 4425, 1680), {}, 12, Qt::black);
    lbl_Msg_->setWordWrap(true);
    lbl_Msg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Msg_->hide();
    img_Msg_ = new QLabel(this);
    img_Msg_->setObjectName(QStringLiteral("img_Msg(0)"));
    img_Msg_->setGeometry(TwipsRect(7440, 3000, 240, 180));
    ShowPicture(img_Msg_, QStringLiteral(":/art/pointer_table.png"));
    img_Msg_->hide();
    SetDecorative(img_Msg_);
}

void FormMain::BuildPanels() {
    for (int i = 0; i < 5; ++i) {
        auto* frame = new QFrame(this);
        frm_Navi_[i] = frame;
        frame->setObjectName(Name("frm_Navi", i));
        SetAccessibleRole(frame, QAccessible::Grouping); // a panel of the table, not a window
        frame->setGeometry(i == 2 || i == 3 ? TwipsRect(2880, 3480, 4455, 1095)
                                            : TwipsRect(2880, 4080, 4455, 495));
        frame->setFrameShape(QFrame::NoFrame);
        frame->setAutoFillBackground(true);
        QPalette palette = frame->palette();
        palette.setColor(QPalette::Window, Qt::white);
        frame->setPalette(palette);
        frame->hide();

        if (i == 0 || i == 2 || i == 3) {
            const int top = i == 0 ? 0 : 600; // the stake row sits under CALL in the raise panels
            QLabel* amount = MakeAmountBox(frame, Name("Label4", i), TwipsRect(0, top, 2175, 495), 14.25);
            amount->setText(QStringLiteral("0"));
            SetDecorative(amount); // the "0" that reads on from the box's tens: the box says the stake
            auto* box = new FocusLineEdit(frame);
            txt_Bet_[i] = box;
            box->setObjectName(Name("txt_Bet", i));
            box->setGeometry(TwipsRect(20, top + 30, 1935, 400));
            box->setFrame(false);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setFont(ScreenFont(14.25, true));
            box->setAttribute(Qt::WA_InputMethodEnabled, false); // an input method would swallow the keys
            QPalette boxPalette = box->palette();
            boxPalette.setColor(QPalette::Base, Qt::black);
            boxPalette.setColor(QPalette::Text, kYellow);
            box->setPalette(boxPalette);
            connect(box, &QLineEdit::textChanged, this,
                    [this, i](const QString& text) { flow_.StakeChanged(i, text.toStdString()); });
            auto* plus =
                MakeButton(frame, Name("Command6", i), QStringLiteral("+"), TwipsRect(2160, top, 375, 255));
            auto* minus = MakeButton(frame, Name("Command5", i), QStringLiteral("-"),
                                     TwipsRect(2160, top + 240, 375, 255));
            cmd_Plus_[i] = plus;
            cmd_Minus_[i] = minus;
            connect(plus, &QPushButton::clicked, this, [this, i] { flow_.Plus(i); });
            connect(minus, &QPushButton::clicked, this, [this, i] { flow_.Minus(i); });
            if (i == 0) {
                cmd_Action_[i] = MakeButton(frame, Name("cmd_Bet", i), QStringLiteral("BET"),
                                            TwipsRect(2880, 0, 1575, 495));
                connect(cmd_Action_[i], &QPushButton::clicked, this, [this] { flow_.Bet(); });
            } else {
                cmd_Action_[i] = MakeButton(frame, Name("cmd_Raise", i), QStringLiteral("RAISE"),
                                            TwipsRect(2880, 600, 1575, 495));
                connect(cmd_Action_[i], &QPushButton::clicked, this, [this, i] { flow_.Raise(i); });
            }
        }
    }
    auto button = [this](int panel, const char* name, const char* caption, int left, auto handler) {
        QPushButton* b = MakeButton(frm_Navi_[panel], Name(name, panel), QLatin1String(caption),
                                    TwipsRect(left, 0, 1575, 495));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    button(1, "cmd_Draw", "DRAW", 360, [this] { flow_.Draw(); });
    button(1, "cmd_Call", "CALL", 2520, [this] { flow_.Call(1); });
    button(2, "cmd_Call", "CALL", 2880, [this] { flow_.Call(2); });
    button(3, "cmd_Call", "CALL", 360, [this] { flow_.Call(3); });
    button(3, "cmd_Fault", "FAULT", 2520, [this] { flow_.Fault(); });
    QPushButton* start = button(4, "cmd_Start", "START", 360, [this] { flow_.Start(); });
    start->setObjectName(QStringLiteral("cmd_Start(0)"));
    QPushButton* title = button(4, "cmd_Title", "TITLE", 2520, [this] { flow_.Title(1); });
    title->setObjectName(QStringLiteral("cmd_Title(1)"));
}

void FormMain::BuildSidePanel() {
    auto* side = new QFrame(this);
    side->setObjectName(QStringLiteral("Frame1"));
    SetAccessibleRole(side, QAccessible::Grouping);
    side->setGeometry(TwipsRect(7800, 0, 3855, 7455));
    side->setFrameShape(QFrame::NoFrame);
    side->setAutoFillBackground(true);
    QPalette palette = side->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240)); // the window's standard face
    side->setPalette(palette);

    pic_Main_ = new QLabel(side);
    pic_Main_->setObjectName(QStringLiteral("pic_Main"));
    pic_Main_->setGeometry(TwipsRect(0, 0, 3750, 4500));
    MakeLabel(side, "Label1", TwipsRect(120, 4560, 780, 240), QStringLiteral("所持金"), 12,
              QColor(0, 255, 255));
    txt_Money_ = MakeAmountBox(side, QStringLiteral("txt_Money"), TwipsRect(120, 4800, 3255, 495), 18);
    MakeLabel(side, "Label3", TwipsRect(3405, 5040, 270, 240), QStringLiteral("円"), 12, QColor(0, 255, 255));

    cmd_Save_ =
        MakeButton(side, QStringLiteral("Command1"), QStringLiteral("SAVE"), TwipsRect(240, 5520, 1575, 495));
    cmd_Load_ = MakeButton(side, QStringLiteral("Command2"), QStringLiteral("LOAD"),
                           TwipsRect(2040, 5520, 1575, 495));
    auto* data =
        MakeButton(side, QStringLiteral("Command7"), QStringLiteral("DATA"), TwipsRect(240, 6120, 1575, 495));
    auto* help =
        MakeButton(side, QStringLiteral("Command3"), QStringLiteral("HELP"), TwipsRect(240, 6720, 1575, 495));
    auto* about = MakeButton(side, QStringLiteral("Command4"), QStringLiteral("ABOUT"),
                             TwipsRect(2040, 6720, 1575, 495));
    connect(cmd_Save_, &QPushButton::clicked, this, &FormMain::saveClicked);
    connect(cmd_Load_, &QPushButton::clicked, this, &FormMain::loadClicked);
    connect(data, &QPushButton::clicked, this, &FormMain::dataClicked);
    connect(help, &QPushButton::clicked, this, &FormMain::helpClicked);
    connect(about, &QPushButton::clicked, this, &FormMain::aboutClicked);
}

// ---- Names for screen readers, and the Tab order -----------------------------------------------------

void FormMain::NameControls() {
    setAccessibleName(QStringLiteral("Varnok テーブル"));
    struct Named {
        const char* button; // the name without its index
        const char* name;
    };
    static const Named buttons[] = {
        {"cmd_Start", "START ゲームを始める"},
        {"cmd_Title", "TITLE タイトルに戻る"},
        {"cmd_Bet", "BET 掛け金を賭ける"},
        {"cmd_Raise", "RAISE 掛け金を上乗せする"},
        {"cmd_Draw", "DRAW 選んだカードを交換する"},
        {"cmd_Call", "CALL 勝負する"},
        {"cmd_Fault", "FAULT 降りる"},
        {"Command6", "＋ 掛け金を増やす"},
        {"Command5", "－ 掛け金を減らす"},
        {"Command1", "SAVE 所持金と成績を保存する"},
        {"Command2", "LOAD 保存した所持金を読み込む"},
        {"Command7", "DATA 対戦結果を見る"},
        {"Command3", "HELP ヘルプを開く"},
        {"Command4", "ABOUT バージョン情報"},
    };
    for (QPushButton* button : findChildren<QPushButton*>()) {
        const QString own = button->objectName().section(QLatin1Char('('), 0, 0);
        for (const Named& named : buttons)
            if (own == QLatin1String(named.button))
                button->setAccessibleName(QString::fromUtf8(named.name));
        for (const KeyBinding& binding : kTableKeys)
            if (own == QLatin1String(binding.button))
                button->setAccessibleDescription(QStringLiteral("キー: ") + QLatin1String(binding.label));
        if (own == QLatin1String("Command6") || own == QLatin1String("Command5"))
            button->setAccessibleDescription(own == QLatin1String("Command6") ? QStringLiteral("キー: ↑")
                                                                              : QStringLiteral("キー: ↓"));
    }
    for (QLineEdit* box : txt_Bet_)
        if (box) {
            box->setAccessibleName(QStringLiteral("掛け金（10円単位）"));
            box->setAccessibleDescription(QStringLiteral("↑で増やす、↓で減らす、Enter で BET または RAISE"));
        }
    lbl_Navi_->setAccessibleDescription(QStringLiteral("ヒント"));
    lbl_Msg_->setAccessibleDescription(QStringLiteral("相手のせりふ（Enter か Space で閉じる）"));
    static const char* const panels[] = {"掛け金を賭ける", "カードの交換", "二度目の賭け", "レイズへの答え",
                                         "ゲームの開始"};
    for (int i = 0; i < 5; ++i)
        frm_Navi_[i]->setAccessibleName(QString::fromUtf8(panels[i]));
    findChild<QWidget*>(QStringLiteral("Frame1"))->setAccessibleName(QStringLiteral("所持金とメニュー"));
    for (int k = 0; k < kSlots; ++k)
        img_Card2_[k]->setAccessibleDescription(
            QStringLiteral("キー: %1（交換するカードを前に出す、戻す）").arg(k + 1));
    pic_Main_->setAccessibleDescription(QStringLiteral("対戦相手"));
    for (int side = 0; side < 2; ++side) {
        lbl_Yaku_[side]->setAccessibleDescription(side == kOpponentSide ? QStringLiteral("相手の役")
                                                                        : QStringLiteral("自分の役"));
        NameCards(side);
    }
    QLabel* const amounts[] = {txt_Money_, txt_Money_Ba_, txt_Money_Bet_};
    for (int which = 0; which < 3; ++which)
        amounts[which]->setAccessibleName(MoneyName(which, {}));
}

// Panels in the order they read, top left to bottom right; then the side buttons.
void FormMain::SetTabOrder() {
    std::vector<QWidget*> chain;
    const auto add = [&chain](QWidget* frame, std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (auto* w = frame->findChild<QWidget*>(QString::fromUtf8(name)))
                chain.push_back(w);
    };
    add(frm_Navi_[0], {"txt_Bet(0)", "Command6(0)", "Command5(0)", "cmd_Bet(0)"});
    add(frm_Navi_[1], {"cmd_Draw(1)", "cmd_Call(1)"});
    add(frm_Navi_[2], {"cmd_Call(2)", "txt_Bet(2)", "Command6(2)", "Command5(2)", "cmd_Raise(2)"});
    add(frm_Navi_[3],
        {"cmd_Call(3)", "cmd_Fault(3)", "txt_Bet(3)", "Command6(3)", "Command5(3)", "cmd_Raise(3)"});
    add(frm_Navi_[4], {"cmd_Start(0)", "cmd_Title(1)"});
    add(this, {"Command1", "Command2", "Command7", "Command3", "Command4"});
    for (std::size_t k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

void FormMain::NameCards(int side) {
    const auto& row = side == kOpponentSide ? img_Card1_ : img_Card2_;
    const GameState& s = game_.state;
    for (int k = 0; k < kSlots; ++k) {
        QString name = QStringLiteral("カードなし");
        if (rowShown_[side] && faceDown_[side]) {
            name = FaceDownCardName();
        } else if (rowShown_[side]) {
            const int rank = s.CardRank[side][k];
            const int suit = s.CardSuit[side][k];
            name = row[k]->y() < kCardRowTop && side == kPlayerSide ? MarkedCardName(rank, suit)
                                                                    : CardName(rank, suit);
        }
        row[k]->setAccessibleName(name);
        SetDecorative(row[k], !rowShown_[side]); // no card is there to be read
    }
}

// ---- Clicks on the table and the balloon ----------------------------------------------------------

void FormMain::Dismiss(bool hide) {
    game_.state.MsgClosed = -1;
    timer_Next_->stop();
    if (hide)
        HideMsg();
    emit balloonDismissed();
}

void FormMain::OnTimer() {
    // The line stays on screen; the waiting handler hides it.
    Dismiss(false);
}

bool FormMain::event(QEvent* event) {
    if (IsPixelRatioChange(event)) {
        // Moved to a screen with another pixel ratio: every picture again, from the art for that ratio.
        RefreshPictures(this);
        DrawFace();
    }
    return QWidget::event(event);
}

void FormMain::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    // The table itself holds the focus while a line is shown or between panels: a frame on the
    // green round the middle panel, black at 6:1 against the cloth.
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(shp_Navi_->geometry()).adjusted(-2, -2, 2, 2));
}

void FormMain::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void FormMain::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

void FormMain::mousePressEvent(QMouseEvent* event) {
    clicks_.IsClick(event);
}

void FormMain::mouseDoubleClickEvent(QMouseEvent* event) {
    clicks_.IsClick(event);
}

void FormMain::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.IsClick(event))
        Dismiss(true);
}

void FormMain::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(this, *event))
        QWidget::keyPressEvent(event);
}

bool FormMain::eventFilter(QObject* watched, QEvent* event) {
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
        if (watched == lbl_Msg_) {
            Dismiss(true);
        } else {
            for (int k = 0; k < kSlots; ++k)
                if (watched == img_Card2_[k])
                    flow_.CardClick(k);
        }
    }
    return true; // kept here: never passed on to the table
}

bool FormMain::HandleKey(QObject* receiver, const QKeyEvent& event) {
    const int key = event.key();
    const bool confirm = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    const bool inStakeBox = std::find(txt_Bet_.begin(), txt_Bet_.end(), receiver) != txt_Bet_.end();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (!HeldKeys::MayStep(event))
            return true; // a held arrow steps on, but only in the phase it was pressed in
    } else if (HeldKeys::IsRepeat(event) && key != Qt::Key_Tab && key != Qt::Key_Backtab &&
               (confirm || IsTableKey(event) || !inStakeBox)) {
        return true; // a held key acts once; only typing in the stake box repeats
    }
    if (confirm && lbl_Msg_->isVisible()) {
        Dismiss(true); // while a line is shown these keys close it and do nothing else
        return true;
    }
    if (IsHistoryKey(event)) {
        const auto* data = findChild<QPushButton*>(QLatin1String(kHistoryKey.button));
        if (data && data->isVisible() && data->isEnabled())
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
    if (QPushButton* button = ButtonForKey(*this, event)) {
        button->click();
        return true;
    }
    if (IsTableKey(event))
        return true; // bound, but its button is not on offer: never typed into a stake box
    if (flow_.VisiblePanel() == 1 && key >= Qt::Key_1 && key <= Qt::Key_5 &&
        !(event.modifiers() & ~Qt::KeypadModifier)) {
        flow_.CardClick(key - Qt::Key_1);
        return true;
    }
    for (int i : {0, 2, 3}) {
        if (receiver != txt_Bet_[i])
            continue;
        QPushButton* target = key == Qt::Key_Up                               ? cmd_Plus_[i]
                              : key == Qt::Key_Down                           ? cmd_Minus_[i]
                              : key == Qt::Key_Return || key == Qt::Key_Enter ? cmd_Action_[i]
                                                                              : nullptr;
        if (!target)
            return false;
        if (target->isVisible() && target->isEnabled())
            target->click();
        return true;
    }
    return false;
}

void FormMain::closeEvent(QCloseEvent* event) {
    // Closing the window ends the program; a handler waiting for the balloon must leave at once.
    closing_ = true;
    emit balloonDismissed();
    event->accept();
}

bool FormMain::WaitForBalloon(bool takeFocus) {
    QPointer<FormMain> self(this);
    QEventLoop loop;
    connect(this, &FormMain::balloonDismissed, &loop, &QEventLoop::quit);
    // The loop sleeps until something happens: a click, the timer, a side button.
    while (self && !closing_ && game_.state.MsgClosed != -1) {
        if (takeFocus)
            setFocus();
        loop.exec();
    }
    return self && !closing_;
}

// ---- What the flow shows ----------------------------------------------------------------------------

void FormMain::ShowFace(int opponent, int eye, int mouth) {
    if (!IsOpponent(opponent))
        return;
    face_ = {opponent, eye, mouth};
    coach_->Face(eye, mouth);
    DrawFace();
}

void FormMain::DrawFace() {
    if (!IsOpponent(face_.opponent))
        return;
    // Read again on every call, at the scale of the screen the window is on now.
    const PortraitPictures pictures = LoadPortraitPictures(folder_, face_.opponent, devicePixelRatioF());
    QImage portrait = ComposePortrait(pictures.file, kRoster[static_cast<std::size_t>(face_.opponent)],
                                      pictures.eyes, pictures.mouth, face_.eye, face_.mouth, pictures.scale);
    portrait.setDevicePixelRatio(pictures.scale);       // the same 250 x 300 on the table at either scale
    pic_Main_->setPixmap(QPixmap::fromImage(portrait)); // one step: no half-drawn face
    const std::string_view name = kRoster[static_cast<std::size_t>(face_.opponent)].name;
    pic_Main_->setAccessibleName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void FormMain::ShowMoney(int which, Amount value) {
    QLabel* const boxes[] = {txt_Money_, txt_Money_Ba_, txt_Money_Bet_};
    if (which < 0 || which > 2)
        return;
    boxes[which]->setText(QString::number(value));
    boxes[which]->setAccessibleName(MoneyName(which, boxes[which]->text()));
}

void FormMain::ShowMsg(const Line& line) {
    coach_->Said(line);
    lbl_Msg_->setText(DisplayText(LineText(line)));
    lbl_Msg_->setAccessibleName(QString(lbl_Msg_->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    lbl_Msg_->show();
    lbl_Msg_->raise();
    shp_Msg_->show();
    shp_Msg_->stackUnder(lbl_Msg_);
    img_Msg_->show();
    HeldKeys::NewPhase();
    // A screen reader reads the new line as it comes: the toolkit offers no announcement of its own.
    for (const QAccessible::Event kind : {QAccessible::NameChanged, QAccessible::ObjectShow}) {
        QAccessibleEvent said(lbl_Msg_, kind);
        QAccessible::updateAccessibility(&said);
    }
    // With the line, the amounts the player's own action did not change (an ante, a raise, a
    // settlement): everything since the last panel.
    QString said = lbl_Msg_->accessibleName();
    QLabel* const amounts[] = {txt_Money_, txt_Money_Ba_, txt_Money_Bet_};
    for (int which = 0; which < 3; ++which) {
        if (amounts[which]->text() != moneySeen_[which])
            said += QLatin1Char(' ') + amounts[which]->accessibleName();
        moneySeen_[which] = amounts[which]->text();
    }
    Announce(this, said);
    timer_Next_->start(); // every line gets its full ten seconds
}

void FormMain::HideMsg() {
    HeldKeys::NewPhase();
    lbl_Msg_->hide();
    shp_Msg_->hide();
    img_Msg_->hide();
}

void FormMain::ShowCard(int side, bool faceDown) {
    const auto& row = side == kOpponentSide ? img_Card1_ : img_Card2_;
    const GameState& s = game_.state;
    const int cards = side == kOpponentSide ? kOpponentSide : kPlayerSide;
    for (int k = 0; k < kSlots; ++k) {
        const QString file = faceDown ? CardBackFile(folder_)
                                      : CardFaceFile(folder_, s.CardRank[cards][k], s.CardSuit[cards][k]);
        ShowPicture(row[k], file); // reloaded every time; a vanished file leaves the card empty
    }
    rowShown_[side] = true;
    faceDown_[side] = faceDown;
    NameCards(side);
}

void FormMain::HideCard(int side) {
    for (QLabel* card : side == kOpponentSide ? img_Card1_ : img_Card2_)
        ShowPicture(card, QString());
    rowShown_[side] = false;
    NameCards(side);
}

void FormMain::MoveCard(int slot, int dy) {
    img_Card2_[slot]->move(img_Card2_[slot]->x(), img_Card2_[slot]->y() + dy);
    NameCards(kPlayerSide);
    const GameState& s = game_.state;
    const int rank = s.CardRank[kPlayerSide][slot], suit = s.CardSuit[kPlayerSide][slot];
    Announce(this, img_Card2_[slot]->y() < kCardRowTop ? MarkedCardName(rank, suit)
                                                       : CardName(rank, suit) + QStringLiteral("（戻す）"));
    coach_->MarksChanged();
}

void FormMain::ResetCardRow() {
    for (QLabel* card : img_Card2_)
        card->move(card->x(), kCardRowTop);
    NameCards(kPlayerSide);
}

void FormMain::ShowYaku(int opponentCode, int playerCode) {
    const int codes[] = {opponentCode, playerCode};
    for (int side = 0; side < 2; ++side) {
        const QString name = QString::fromUtf8(HandName(codes[side]).data());
        lbl_Yaku_[side]->setText(name);
        lbl_Yaku_[side]->setAccessibleName(name.isEmpty() ? QStringLiteral("役なし") : name);
        lbl_Yaku_[side]->show();
    }
    Announce(this, QStringLiteral("相手の役 ") + lbl_Yaku_[0]->accessibleName() +
                       QStringLiteral("、自分の役 ") + lbl_Yaku_[1]->accessibleName());
}

void FormMain::HideYaku() {
    lbl_Yaku_[0]->hide();
    lbl_Yaku_[1]->hide();
}

void FormMain::SetYakuColour(int side, YakuColour colour) {
    SetTextColour(lbl_Yaku_[side], colour == YakuColour::Red ? kRed : kYellow);
}

void FormMain::ShowPanel(int panel, const Line& hint) {
    HeldKeys::NewPhase();
    lbl_Navi_->setText(DisplayText(LineText(hint)));
    lbl_Navi_->show();
    shp_Navi_->show();
    shp_Navi_->stackUnder(lbl_Navi_);
    frm_Navi_[panel]->show();
    frm_Navi_[panel]->raise();
    // What the amounts show now is what the player's action made them.
    QLabel* const amounts[] = {txt_Money_, txt_Money_Ba_, txt_Money_Bet_};
    for (int which = 0; which < 3; ++which)
        moneySeen_[which] = amounts[which]->text();
    coach_->Panel(panel);
    // The focus left on the table as the last panel went goes on to this panel's first control.
    if (!focusWidget() || focusWidget() == this)
        if (QWidget* first = FirstControl(panel))
            first->setFocus(Qt::OtherFocusReason);
}

QWidget* FormMain::FirstControl(int panel) const {
    QWidget* const firsts[] = {txt_Bet_[0], frm_Navi_[1]->findChild<QWidget*>(QStringLiteral("cmd_Draw(1)")),
                               frm_Navi_[2]->findChild<QWidget*>(QStringLiteral("cmd_Call(2)")),
                               frm_Navi_[3]->findChild<QWidget*>(QStringLiteral("cmd_Call(3)")),
                               frm_Navi_[4]->findChild<QWidget*>(QStringLiteral("cmd_Start(0)"))};
    return panel >= 0 && panel < 5 ? firsts[panel] : nullptr;
}

void FormMain::HidePanels() {
    HeldKeys::NewPhase();
    // A hidden control hands its focus to the next in the chain, a side button the player never
    // chose (Space would open the results). The table itself keeps it instead, framed.
    for (QFrame* frame : frm_Navi_)
        if (frame->isAncestorOf(focusWidget()))
            setFocus(Qt::OtherFocusReason);
    lbl_Navi_->hide();
    shp_Navi_->hide();
    for (QFrame* frame : frm_Navi_)
        frame->hide();
    coach_->Panel(-1);
}

void FormMain::SetStakeText(int panel, const std::string& text) {
    const QSignalBlocker quiet(txt_Bet_[panel]); // the flow validates its own writes
    txt_Bet_[panel]->setText(QString::fromStdString(text));
}

void FormMain::SetActionEnabled(int panel, bool enabled) {
    cmd_Action_[panel]->setEnabled(enabled);
}

void FormMain::SetSaveLoadEnabled(bool enabled) {
    cmd_Save_->setEnabled(enabled);
    cmd_Load_->setEnabled(enabled);
}

void FormMain::LeaveTable() {
    // Hidden first, so that the title screen, and any message it brings, stands alone. Hiding is no
    // closing: the program does not end here for want of a window.
    hide();
    emit leftTable();
    deleteLater(); // we are inside one of our own handlers
}

} // namespace varnok
