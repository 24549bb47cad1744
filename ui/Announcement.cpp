#include "ui/Announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>

namespace varnok {
namespace {

const QString kNotice = QStringLiteral("announcement");
const QString kSpeaker = QStringLiteral("announcer");
const QString kRetired = QStringLiteral("announcement_said");

// The notification itself: a widget of one pixel that paints nothing.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window) : QWidget(window) {
        setObjectName(kNotice);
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

// Gathers what a window says in one go and shows it as the event loop comes round.
class Speaker : public QObject {
    Q_OBJECT

public:
    explicit Speaker(QWidget* window) : QObject(window), window_(window) { setObjectName(kSpeaker); }

    void Add(const QString& text) {
        if (pending_.isEmpty())
            QMetaObject::invokeMethod(this, "Say", Qt::QueuedConnection);
        pending_ += pending_.isEmpty() ? text : QLatin1Char(' ') + text;
    }

    Q_INVOKABLE void Say() {
        // A new object each time: a screen reader's library keeps the name of an object it has
        // read, and hears of a new name only if it asked to; a new object is read afresh.
        // The last one stays a while, hidden: a screen reader busy elsewhere may ask its name late,
        // and an object deleted at once would be read as an empty notification (or its memory be
        // the new one's, which the reader takes for the old).
        if (auto* last = window_->findChild<Notice*>(kNotice, Qt::FindDirectChildrenOnly)) {
            last->setObjectName(kRetired);
            last->hide();
            QTimer::singleShot(10000, last, &QObject::deleteLater);
        }
        auto* notice = new Notice(window_);
        notice->setAccessibleName(pending_);
        pending_.clear();
        notice->show();
    }

private:
    QWidget* window_;
    QString pending_;
};

void Announce(QWidget* window, const QString& text) {
    static const bool installed = [] {
        QAccessible::installFactory(NoticeInterface);
        return true;
    }();
    (void)installed;
    // What is said in one go is said together: a notification that gave way at once to the next
    // would be gone before the screen reader read it.
    auto* speaker = window->findChild<Speaker*>(kSpeaker, Qt::FindDirectChildrenOnly);
    if (!speaker)
        speaker = new Speaker(window);
    speaker->Add(text);
}

} // namespace varnok

#include "Announcement.moc"
