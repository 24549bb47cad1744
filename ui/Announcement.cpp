#include "ui/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace varnok {
namespace {

const QString kName = QStringLiteral("announcement");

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
    auto* notice = window->findChild<Notice*>(kName, Qt::FindDirectChildrenOnly);
    if (!notice)
        notice = new Notice(window);
    notice->hide(); // shown afresh, so the same words can be said twice
    notice->setAccessibleName(text);
    notice->show();
    notice->raise();
}

} // namespace varnok
