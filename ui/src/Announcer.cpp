#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>

namespace updater {

namespace {

// The roles Qt would not give: the announcer's, and a dialog's to a window
// that is a dialog by its window flags rather than by being a QDialog (so
// that a screen reader names it as a dialog when it is activated). Every
// other object is left to Qt.
QAccessibleInterface* interfaceWithRole(const QString&, QObject* object) {
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::AlertMessage);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->windowType() == Qt::Dialog && qobject_cast<QDialog*>(widget) == nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    return nullptr;
}

void installRoles() {
    // Once per process: Qt keeps its factories for the process's lifetime.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceWithRole);
        return true;
    }();
    (void)installed;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installRoles();
    setObjectName(QStringLiteral("announcer"));
    // Paints nothing and lets every click through to what lies below.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::announce(const AccessibleText& text) {
    announced_ = text;
    hide();
    setAccessibleName(text.name);
    setAccessibleDescription(text.description);
    show();
}

}  // namespace updater
