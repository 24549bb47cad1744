#include "ui/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace varnok {
namespace {

const QString kName = QStringLiteral("announcement");
const char* const kPending = "varnokPendingAnnouncement";

// The notification itself: a widget of one pixel that paints nothing.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window) : QWidget(window) {
        setObjectName(kName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
};

QAccessibleInterface* NoticeInterface(const QString&, QObject* object) {
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

void Announce(QWidget* window, const QString& text) {
    static const bool installed = [] {
        QAccessible::installFactory(NoticeInterface);
        return true;
    }();
    (void)installed;
    // What is said in one go is said together: a notification that gave way at once to the next
    // would be gone before the screen reader read it.
    const QString pending = window->property(kPending).toString();
    window->setProperty(kPending, pending.isEmpty() ? text : pending + QLatin1Char(' ') + text);
    if (!pending.isEmpty())
        return;
    QTimer::singleShot(0, window, [window] {
        const QString said = window->property(kPending).toString();
        window->setProperty(kPending, QVariant());
        // A new object each time: a screen reader's library keeps the name of an object it has
        // read, and hears of a new name only if it asked to; a new object is read afresh.
        delete window->findChild<Notice*>(kName, Qt::FindDirectChildrenOnly);
        auto* notice = new Notice(window);
        notice->setAccessibleName(said);
        notice->show();
    });
}

} // namespace varnok
