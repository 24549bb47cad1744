/*
 * Two widget properties steer Qt accessibility: one marks a widget decorative, the other stores a
 * role. SetAccessibleRole installs a factory once, and for any widget that carries the role
 * property the factory builds a TidyWidget with that role. Its child list skips windows,
 * decorative widgets and children named with the qt_ prefix, so childCount, child and indexOfChild
 * all work from the same filtered list.
 */
#include "ui/AccessibleTree.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace varnok {
namespace {

const char* const kDecorative = "varnokDecorative";
const char* const kRole = "varnokAccessibleRole";

bool IsDecorative(const QWidget* widget) {
    return widget->property(kDecorative).toBool();
}

// A container whose decorative children are left out; it keeps the role it was given.
class TidyWidget : public QAccessibleWidget {
public:
    TidyWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override {
        // The list is rebuilt on every call, so a widget marked decorative or brought back later
        // is seen at the next query.
        const QList<QWidget*> children = Children();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || !child->object() || !child->object()->isWidgetType())
            return -1;
        // A decorative or filtered widget is not in the list, so indexOf gives -1 for it, the same
        // as for a non-widget.
        return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
    }

private:
    // As Qt lists a widget's children (no windows), less the decorative.
    QList<QWidget*> Children() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !IsDecorative(child) &&
                !child->objectName().startsWith(QLatin1String("qt_")))
                children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* Tidy(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QVariant role = widget->property(kRole);
    // Returning null for a widget without the role property leaves it to Qt's other factories.
    if (!role.isValid())
        return nullptr;
    return new TidyWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

void InstallOnce() {
    // The static local's initializer runs the installation once, however many widgets are given a
    // role.
    static const bool installed = [] {
        QAccessible::installFactory(Tidy);
        return true;
    }();
    (void)installed;
}

} // namespace

void SetDecorative(QWidget* widget, bool decorative) {
    widget->setProperty(kDecorative, decorative);
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    InstallOnce();
    widget->setProperty(kRole, static_cast<int>(role));
}

} // namespace varnok
