#include "screens/Help.h"

#include "ui/FocusFrame.h"
#include "ui/JapaneseFont.h"
#include "ui/WindowIcon.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace varnok {
namespace {

const QString kHelpName = QStringLiteral("vk.hlp");

// The name of the help file as stored on disk, looked up as a normal file: no directory, no hidden
// file, no device or pipe. The lookup ignores case; the caller then insists on the exact name.
bool HoldsHelpFile(const QString& folder) {
    QDir dir(folder);
    dir.setNameFilters({kHelpName});
    dir.setFilter(QDir::Files);
    return dir.entryList().contains(kHelpName);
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
        QPainter painter(viewport());
        DrawFocusFrame(painter, QRectF(link).adjusted(-3, -2, 3, 2));
    }
};

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), browser_(new LinkBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Varnok ヘルプ"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false); // closing the last game window ends the program, help or not
    SetWindowIcon(this);
    resize(640, 600);

    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setFont(ScreenFont(10.5, false));
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setAccessibleName(QStringLiteral("ヘルプ"));
    browser_->viewport()->setAccessibleName(QStringLiteral("ヘルプ"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
}

void HelpViewer::Load(const QString& file) {
    const QUrl url = QUrl::fromLocalFile(file);
    if (browser_->source() == url)
        browser_->reload(); // the same page is otherwise kept as first read
    else
        browser_->setSource(url, QTextDocument::HtmlResource);
}

HelpViewer* OpenHelp(QWidget* parent, const QString& programFolder) {
    if (!HoldsHelpFile(programFolder))
        return nullptr;
    HelpViewer* viewer =
        parent ? parent->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!viewer)
        viewer = new HelpViewer(parent);
    viewer->Load(programFolder + QLatin1Char('/') + kHelpName);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    viewer->Browser()->setFocus(Qt::OtherFocusReason); // the text, to be read and scrolled at once
    return viewer;
}

} // namespace varnok
