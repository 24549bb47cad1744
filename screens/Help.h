#pragma once
// HELP: the help page beside the program, an HTML page in UTF-8, in our own viewer. vk.hlp is the
// Japanese page; vk_en.hlp, its English sibling, is read instead while the screens speak English.

#include <QDialog>
#include <QString>

class QPushButton;
class QTextBrowser;

namespace varnok {

class HelpViewer : public QDialog {
    Q_OBJECT

public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Opens `file` at its contents, read afresh.
    void Load(const QString& file);
    // Opens the page of the current language from `programFolder`, and again from there whenever
    // the language changes while the viewer is open. False, and nothing changes, when the folder
    // holds no page.
    bool LoadFrom(const QString& programFolder);
    QTextBrowser* Browser() const { return browser_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QTextBrowser* browser_;
    QPushButton* close_;
    QString programFolder_; // where the page shown was found; empty before the first
};

// The page HELP opens from `programFolder`: in English vk_en.hlp when the folder holds a normal file
// of exactly that name, else (and in Japanese) vk.hlp when it holds a normal file of exactly that
// name (a "VK.HLP" does not count); empty when neither.
QString HelpFile(const QString& programFolder);

// Opens the page HelpFile names and returns the viewer; when there is none, does nothing and returns
// nullptr. A viewer already open for `parent` is reused. The viewer is not modal and deletes itself
// when closed.
HelpViewer* OpenHelp(QWidget* parent, const QString& programFolder);

} // namespace varnok
