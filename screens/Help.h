#pragma once
// HELP: the help file vk.hlp beside the program, an HTML page in UTF-8, in our own viewer.

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace varnok {

class HelpViewer : public QDialog {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Opens `file` at its contents, read afresh.
    void Load(const QString& file);
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

// Opens programFolder/vk.hlp when the folder holds a normal file of exactly that name (a "VK.HLP"
// does not count) and returns the viewer; otherwise does nothing and returns nullptr. A viewer
// already open for `parent` is reused. The viewer is not modal and deletes itself when closed.
HelpViewer* OpenHelp(QWidget* parent, const QString& programFolder);

} // namespace varnok
