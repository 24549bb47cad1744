#include "screens/ResultsDialog.h"

#include "art/PortraitLooks.h"
#include "opponents/Roster.h"
#include "screens/StoreMessages.h"
#include "ui/AccessibleTree.h"
#include "ui/ControlName.h"
#include "ui/FocusButton.h"
#include "ui/GridLines.h"
#include "ui/HeldKeys.h"
#include "ui/JapaneseFont.h"
#include "ui/KeyTable.h"
#include "ui/LayoutRect.h"
#include "ui/Palette.h"
#include "ui/WindowIcon.h"
#include "ui/WindowScale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace varnok {
namespace {

// Every text of this screen is one of these, looked up in the screen's language each time it is shown.
QString Text(const char* japanese) {
    return QCoreApplication::translate("Results", japanese);
}

// The rows of the first frame, in the roster's order; a test holds them to the roster's names.
constexpr const char* kOpponentNames[] = {QT_TRANSLATE_NOOP("Results", "ミルハ"),
                                          QT_TRANSLATE_NOOP("Results", "タイガ"),
                                          QT_TRANSLATE_NOOP("Results", "リオン")};

// The hands in the order of their counters; the plus of the second is half-width on this screen.
struct HandRow {
    const char* name;
    QColor colour;
};
const HandRow kSpecialHands[] = {{QT_TRANSLATE_NOOP("Results", "ワンパク団"), QColor(255, 128, 128)},
                                 {QT_TRANSLATE_NOOP("Results", "東西コンビ+1"), QColor(128, 255, 255)},
                                 {QT_TRANSLATE_NOOP("Results", "ガールズ"), QColor(255, 192, 128)},
                                 {QT_TRANSLATE_NOOP("Results", "幼なじみ"), QColor(128, 255, 128)}};
constexpr const char* kStandardHands[] = {
    QT_TRANSLATE_NOOP("Results", "フォアカード"), QT_TRANSLATE_NOOP("Results", "フラッシュ"),
    QT_TRANSLATE_NOOP("Results", "スリーカード"), QT_TRANSLATE_NOOP("Results", "ツーペア"),
    QT_TRANSLATE_NOOP("Results", "ワンペア")};

constexpr double kPoints = 12;
constexpr double kStandardHandPoints = 9.75;
constexpr int kRowHeight = 240; // twips, every label on this screen
constexpr int kCountWidth = 735;
constexpr int kSmallestCount = 9; // pixels: the lowest a count's digits go before they narrow

QColor ToColour(Rgb rgb) {
    return {rgb.r, rgb.g, rgb.b};
}

void SetColours(QWidget* widget, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

constexpr char kDrawnPixels[] = "drawnPixels";
constexpr char kDrawnWidth[] = "drawnWidth";
constexpr char kRoom[] = "room"; // in pixels, up to the next grid line, for a wider translation

QLabel* Caption(QWidget* parent, int left, int top, int width, const QColor& colour,
                double points = kPoints) {
    auto* label = new QLabel(parent);
    label->setGeometry(LayoutRect(left, top, width, kRowHeight));
    label->setFont(ScreenFont(points, true));
    label->setProperty(kDrawnPixels, label->font().pixelSize());
    label->setProperty(kDrawnWidth, label->width());
    SetColours(label, colour);
    return label;
}

// A caption in its drawn size, or smaller where a translation is wider than its place ("Four of a
// Kind" beside its count).
void FitCaption(QLabel* label, const QString& text) {
    QFont font = label->font();
    font.setPixelSize(label->property(kDrawnPixels).toInt());
    const int drawn = label->property(kDrawnWidth).toInt();
    const bool wider =
        QFontMetrics(font)
            .boundingRect(QRect(0, 0, drawn, label->height()), static_cast<int>(label->alignment()), text)
            .width() > drawn;
    label->resize(wider ? std::max(drawn, label->property(kRoom).toInt()) : drawn, label->height());
    while (
        font.pixelSize() > 9 &&
        QFontMetrics(font).boundingRect(label->rect(), static_cast<int>(label->alignment()), text).width() >
            label->width())
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(text);
}

QLabel* Count(QWidget* parent, const QString& name, int left, int top) {
    auto* label = new QLabel(QStringLiteral("0"), parent);
    label->setObjectName(name);
    label->setGeometry(LayoutRect(left, top, kCountWidth, kRowHeight));
    label->setFont(ScreenFont(kPoints, true));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetColours(label, Qt::black);
    return label;
}

// A count always shows whole: past five digits the font shrinks until the figure fits its label.
template <typename Number> void ShowCount(QLabel* label, Number count) {
    const QString text = QString::number(count);
    QFont font = ScreenFont(kPoints, true);
    label->setFont(font);
    // Measured with the label's own font as resolved, which is what it draws with. Below a readable
    // height the digits are narrowed instead.
    const auto tooWide = [&] {
        return QFontMetrics(label->font()).horizontalAdvance(text) > label->contentsRect().width();
    };
    while (tooWide() && font.pixelSize() > kSmallestCount) {
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
    for (int stretch = 99; tooWide() && stretch > 0; --stretch) {
        font.setStretch(stretch);
        label->setFont(font);
    }
    label->setText(text);
}

QLine HLine(int top, int left, int right) {
    return {Px(left), Px(top), Px(right), Px(top)};
}
QLine VLine(int left, int top, int bottom) {
    return {Px(left), Px(top), Px(left), Px(bottom)};
}

// An etched border whose top runs through the middle of the caption, the caption standing on the
// green; the contents keep their places from the frame's outer corner.
QGroupBox* Frame(QWidget* parent, const char* name, const QRect& place) {
    auto* frame = new QGroupBox(parent);
    SetAccessibleRole(frame, QAccessible::Grouping); // its grid lines left out
    frame->setObjectName(QLatin1String(name));
    frame->setGeometry(place);
    frame->setFont(ScreenFont(kPoints, true));
    frame->setStyleSheet(
        QStringLiteral("QGroupBox { border: 2px groove %1; margin-top: 8px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px;"
                       " color: black; background-color: %2; }")
            .arg(StyleSheetColour(kSilver), StyleSheetColour(kTableGreen)));
    return frame;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    auto* button = new FocusButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(LayoutRect(left, top, 1575, 495));
    button->setFont(ScreenFont(kPoints, true));
    return button;
}

constexpr int kRowTops[] = {840, 1320, 1800, 2280, 2760, 3240, 3720};
const QSize kResultsSize(Px(4815), Px(7230)); // at 1x

} // namespace

ResultsDialog::ResultsDialog(GameState& state, SettingsStore store, QWidget* parent)
    : QDialog(parent), state_(state), store_(std::move(store)) {
    setObjectName(QStringLiteral("form_Data"));
    setModal(true);
    resize(kResultsSize);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    SetWindowIcon(this);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kTableGreen);
    setPalette(palette);
    setAutoFillBackground(true);

    results_ = Frame(this, "frm_Data1", LayoutRect(120, 120, 4575, 2175));
    hands_ = Frame(this, "frm_Data2", LayoutRect(120, 2400, 4575, 4095));
    BuildResults(results_);
    BuildHands(hands_);

    // CLOSE comes first in the focus chain and is the default button, so that Return or Space on
    // opening closes the screen. The default look follows the focus, so the button that looks
    // pressed is the one Space presses; Return and Enter close whichever has it, and never clear.
    close_ = Button(this, "Command1", QStringLiteral("CLOSE"), 3120, 6600);
    close_->setDefault(true);
    close_->setFocus();
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    auto* clear = Button(this, "Command2", QStringLiteral("CLEAR"), 120, 6600);
    connect(clear, &QPushButton::clicked, this, &ResultsDialog::Clear);
    auto* history = Button(this, "cmd_History", QStringLiteral("HISTORY"), 1800, 6600);
    history->resize(LayoutRect(1800, 6600, 1215, 495).size());
    connect(history, &QPushButton::clicked, this, &ResultsDialog::historyClicked);
    // Tab goes along the row: CLEAR, HISTORY, CLOSE.
    setTabOrder(clear, history);
    setTabOrder(history, close_);
    HeldKeys::Watch();
    HeldKeys::NewPhase();
    installEventFilter(this);
    for (QPushButton* button : {close_, clear, history})
        button->installEventFilter(this);
    Retranslate();
    // Built at 1x; from here on every control is placed at the window's factor.
    (new WindowScale(*this, kResultsSize, WindowScale::Sizing::FollowsWindow))->Capture();
}

void ResultsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void ResultsDialog::Retranslate() {
    setWindowTitle(Text(QT_TRANSLATE_NOOP("Results", "対戦結果")));
    for (const auto& [frame, caption] : {std::pair{results_, QT_TRANSLATE_NOOP("Results", "勝敗")},
                                         std::pair{hands_, QT_TRANSLATE_NOOP("Results", "役")}}) {
        frame->setTitle(Text(caption));
        frame->setAccessibleName(Text(caption));
    }
    for (const auto& [label, text] : captions_)
        FitCaption(label, Text(text));
    // What each button does, beside its caption: CLEAR acts at once, without asking.
    const std::pair<const char*, const char*> buttons[] = {
        {"Command1", QT_TRANSLATE_NOOP("Results", "対戦結果を閉じて、テーブルに戻ります")},
        {"Command2", QT_TRANSLATE_NOOP(
                         "Results", "成績をすべて 0 にして、確認なしですぐに保存します。所持金はそのままで、"
                                    "置き換えた記録は控えとして残ります")},
        {"cmd_History", QT_TRANSLATE_NOOP("Results", "対戦の記録を開きます")}};
    for (const auto& [name, description] : buttons)
        if (auto* button = findChild<QPushButton*>(QLatin1String(name)))
            button->setAccessibleDescription(Text(description));
    NameCounts();
}

bool ResultsDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QPushButton*>(watched);
    if (event->type() == QEvent::FocusIn && button) {
        button->setDefault(true); // the look of the button Space presses now
    } else if (event->type() == QEvent::KeyPress &&
               ListsKey(KeyPlace::Results, *static_cast<QKeyEvent*>(event))) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!HeldKeys::IsRepeat(key))
                close_->click();
            return true;
        case Qt::Key_Space:
            // Pressed as the key goes down, once: a held Space, whose repeats come as releases and
            // presses, would otherwise press the button again on each.
            if (!HeldKeys::IsRepeat(key) && button && button->isEnabled())
                button->click();
            return true;
        case Qt::Key_Escape:
            return HeldKeys::IsRepeat(key);
        default:
            break;
        }
    } else if (event->type() == QEvent::KeyRelease &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ResultsDialog::BuildResults(QGroupBox* frame) {
    auto* grid = new GridLines(frame, kSilver,
                               {HLine(720, 240, 4320), HLine(1200, 240, 4320), HLine(1680, 240, 4320),
                                VLine(1320, 360, 2040), VLine(2280, 360, 2040), VLine(3240, 360, 2040)});
    SetDecorative(grid);
    captions_.push_back({Caption(frame, 240, 360, 1035, kWhite), QT_TRANSLATE_NOOP("Results", "対戦相手")});
    captions_.push_back(
        {Caption(frame, 1560, 360, 600, QColor(192, 0, 0)), QT_TRANSLATE_NOOP("Results", "勝ち")});
    captions_.push_back(
        {Caption(frame, 2520, 360, 600, QColor(0, 0, 192)), QT_TRANSLATE_NOOP("Results", "負け")});
    captions_.push_back(
        {Caption(frame, 3360, 360, 960, QColor(0, 64, 0)), QT_TRANSLATE_NOOP("Results", "引き分け")});
    // A wider word may take its column up to the next grid line.
    for (const auto& [caption, room] : {std::pair{1, 720}, std::pair{2, 720}}) {
        QLabel* header = captions_[captions_.size() - 4 + static_cast<std::size_t>(caption)].first;
        header->setProperty(kRoom, LayoutRect(0, 0, room, kRowHeight).width());
    }
    static_assert(std::size(kOpponentNames) == kRoster.size());
    for (std::size_t k = 0; k < kRoster.size(); ++k) {
        const int top = kRowTops[k];
        captions_.push_back(
            {Caption(frame, 240, top, 1035, ToColour(kPortraits[k].background)), kOpponentNames[k]});
        winCounts_[k] = Count(frame, ControlName("lbl_cnt_Win", k), 1440, top);
        lossCounts_[k] = Count(frame, ControlName("lbl_cnt_Lost", k), 2400, top);
        drawCounts_[k] = Count(frame, ControlName("lbl_cnt_Draw", k), 3480, top);
    }
}

void ResultsDialog::BuildHands(QGroupBox* frame) {
    std::vector<QLine> lines;
    for (const int top : {720, 1200, 1680, 2160, 2640, 3120, 3600})
        lines.push_back(HLine(top, 240, 4320));
    lines.push_back(VLine(3360, 360, 2520));
    lines.push_back(VLine(2280, 2760, 3960));
    SetDecorative(new GridLines(frame, kSilver, std::move(lines)));

    captions_.push_back({Caption(frame, 240, 360, 1800, kWhite), QT_TRANSLATE_NOOP("Results", "役の名前")});
    captions_.push_back({Caption(frame, 3600, 360, 720, kWhite), QT_TRANSLATE_NOOP("Results", "回数")});

    // The four special hands use the full width, their count in the right column.
    for (std::size_t j = 0; j < 4; ++j) {
        const HandRow& hand = kSpecialHands[j];
        captions_.push_back({Caption(frame, 240, kRowTops[j], 3000, hand.colour), hand.name});
        handNames_[j] = hand.name;
        handCounts_[j] = Count(frame, ControlName("lbl_cnt_Yaku", j), 3480, kRowTops[j]);
    }

    // The five standard hands, two to a row.
    for (std::size_t j = 4; j < 9; ++j) {
        const bool right = (j - 4) % 2 == 1;
        const int top = kRowTops[4 + (j - 4) / 2];
        captions_.push_back(
            {Caption(frame, right ? 2400 : 240, top, right ? 1080 : 1200, kLightBlue, kStandardHandPoints),
             kStandardHands[j - 4]});
        handNames_[j] = kStandardHands[j - 4];
        handCounts_[j] = Count(frame, ControlName("lbl_cnt_Yaku", j), right ? 3480 : 1440, top);
    }
}

void ResultsDialog::ShowData() {
    for (std::size_t i = 1; i <= 3; ++i) {
        ShowCount(winCounts_[i - 1], state_.WinCount[i]);
        ShowCount(lossCounts_[i - 1], state_.LostCount[i]);
        ShowCount(drawCounts_[i - 1], state_.DrawCount[i]);
    }
    for (std::size_t j = 1; j <= 9; ++j)
        ShowCount(handCounts_[j - 1], state_.YakuCount[j]);
    NameCounts();
}

void ResultsDialog::NameCounts() {
    // A screen reader reads a count with its row and its column: "ミルハ 勝ち 3", "ワンペア 回数 40".
    for (std::size_t k = 0; k < kRoster.size(); ++k) {
        const QString name = Text(kOpponentNames[k]);
        const std::pair<QLabel*, const char*> columns[] = {
            {winCounts_[k], QT_TRANSLATE_NOOP("Results", "%1 勝ち %2")},
            {lossCounts_[k], QT_TRANSLATE_NOOP("Results", "%1 負け %2")},
            {drawCounts_[k], QT_TRANSLATE_NOOP("Results", "%1 引き分け %2")}};
        for (const auto& [label, sentence] : columns)
            label->setAccessibleName(Text(sentence).arg(name, label->text()));
    }
    for (std::size_t j = 0; j < 9; ++j)
        handCounts_[j]->setAccessibleName(Text(QT_TRANSLATE_NOOP("Results", "%1 回数 %2"))
                                              .arg(Text(handNames_[j]), handCounts_[j]->text()));
}

// CLEAR: zero the statistics in memory and store the zeros at once; Money and index 0 stay.
void ResultsDialog::Clear() {
    for (std::size_t i = 1; i <= 3; ++i)
        state_.WinCount[i] = state_.LostCount[i] = state_.DrawCount[i] = 0;
    for (std::size_t j = 1; j <= 9; ++j)
        state_.YakuCount[j] = 0;
    ShowData();
    WriteAndTell(this, [this](WriteMode mode) { return store_.SaveStatistics(state_, mode); });
    emit cleared();
}

} // namespace varnok
