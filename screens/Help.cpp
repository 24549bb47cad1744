#include "screens/Help.h"

#include "i18n/Language.h"
#include "ui/FocusButton.h"
#include "ui/FocusFrame.h"
#include "ui/JapaneseFont.h"
#include "ui/WindowIcon.h"
#include "ui/WindowScale.h"
#include "ui/ZoomSteps.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace varnok {
namespace {

const QString kHelpName = QStringLiteral("vk.hlp");
const QString kEnglishHelpName = QStringLiteral("vk_en.hlp");

// The name of a page as stored on disk, looked up as a normal file: no directory, no hidden file, no
// device or pipe. The lookup ignores case; the caller then insists on the exact name.
bool HoldsPage(const QString& folder, const QString& name) {
    QDir dir(folder);
    dir.setNameFilters({name});
    dir.setFilter(QDir::Files);
    return dir.entryList().contains(name);
}

// A text browser that rings the link Tab has reached in black, 2 pixels wide: Qt's own mark is a
// dotted line of one pixel.
class LinkBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The link reached, in the viewport; empty when none is or it runs over more than one line.
    QRect LinkRect() const {
        const QTextCursor link = textCursor();
        if (!hasFocus() || !link.hasSelection())
            return {};
        QTextCursor edge = link;
        edge.setPosition(link.selectionStart());
        const QRect start = cursorRect(edge);
        edge.setPosition(link.selectionEnd());
        const QRect end = cursorRect(edge);
        return start.top() == end.top() ? QRect(start.topLeft(), end.bottomRight()) : QRect();
    }

protected:
    // The browser repaints only the link's own rectangle as Tab moves on; the ring lies round it.
    bool focusNextPrevChild(bool next) override {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        viewport()->update();
        return moved;
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTextBrowser::focusOutEvent(event);
        viewport()->update();
    }
    void paintEvent(QPaintEvent* event) override {
        QTextBrowser::paintEvent(event);
        const QRect link = LinkRect();
        if (link.isEmpty())
            return;
        const double zoom = Zoom::Instance().Value(); // the page's text is at the game's zoom
        const int width = ZoomedLength(kFocusFrameWidth, zoom);
        const int side = ZoomedLength(3, zoom);
        QPainter painter(viewport());
        DrawFocusFrame(painter, QRectF(link).adjusted(-side, -width, side, width), Qt::black, width);
    }
};

} // namespace

HelpViewer::HelpViewer(QWidget* parent)
    : QDialog(parent), browser_(new LinkBrowser(this)), close_(new QPushButton(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // closing the last game window ends the program, help or not
    SetWindowIcon(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    const double zoom = Zoom::Instance().Value();
    resize(ZoomedLength(640, zoom), ZoomedLength(600, zoom));

    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setFont(ScreenFont(10.5 * zoom, false));
    // The page reflows at any size; the zoom keys size its text, as they size every screen.
    new ZoomKeys(*this);
    connect(&Zoom::Instance(), &Zoom::changed, this,
            [this](double step) { browser_->setFont(ScreenFont(10.5 * step, false)); });
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);

    // Not the box's standard Close button: the box would put Qt's own caption back on it at every
    // change of language.
    close_->setObjectName(QStringLiteral("HelpClose"));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(close_, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    Retranslate();
}

void HelpViewer::Retranslate() {
    setWindowTitle(QCoreApplication::translate("Help", "Varnok ヘルプ"));
    const QString name = QCoreApplication::translate("Help", "ヘルプ");
    browser_->setAccessibleName(name);
    browser_->viewport()->setAccessibleName(name);
    close_->setText(QCoreApplication::translate("Help", "閉じる"));
}

void HelpViewer::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    Retranslate();
    if (!programFolder_.isEmpty())
        LoadFrom(programFolder_); // the page of the new language, where there is one
}

bool HelpViewer::LoadFrom(const QString& programFolder) {
    const QString file = HelpFile(programFolder);
    if (file.isEmpty())
        return false;
    programFolder_ = programFolder;
    Load(file);
    return true;
}

void HelpViewer::Load(const QString& file) {
    const QUrl url = QUrl::fromLocalFile(file);
    if (browser_->source() == url)
        browser_->reload(); // the same page is otherwise kept as first read
    else
        browser_->setSource(url, QTextDocument::HtmlResource);
}

QString HelpFile(const QString& programFolder) {
    const QString folder = programFolder + QLatin1Char('/');
    if (CurrentLanguage() == Language::English && HoldsPage(programFolder, kEnglishHelpName))
        return folder + kEnglishHelpName;
    if (HoldsPage(programFolder, kHelpName))
        return folder + kHelpName;
    return {};
}

HelpViewer* OpenHelp(QWidget* parent, const QString& programFolder) {
    if (HelpFile(programFolder).isEmpty())
        return nullptr;
    HelpViewer* viewer =
        parent ? parent->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!viewer)
        viewer = new HelpViewer(parent);
    viewer->LoadFrom(programFolder);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    viewer->Browser()->setFocus(Qt::OtherFocusReason); // the text, to be read and scrolled at once
    return viewer;
}

} // namespace varnok
