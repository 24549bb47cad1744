#include "records/Help.h"

#include "ui/JapaneseFont.h"
#include "ui/WindowIcon.h"

#include <QDialogButtonBox>
#include <QDir>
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

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), browser_(new QTextBrowser(this)) {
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
