#include "ui/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace updater {

namespace {

// Gives the announcer its role; every other object is left to Qt.
QAccessibleInterface* announcerInterface(const QString&, QObject* object) {
    if (auto* announcer = dynamic_cast<Announcer*>(object)) {
        return new QAccessibleWidget(announcer, QAccessible::AlertMessage);
    }
    return nullptr;
}

void installAnnouncerRole() {
    // Once per process: Qt keeps its factories for the process's lifetime.
    static const bool installed = [] {
        QAccessible::installFactory(announcerInterface);
        return true;
    }();
    (void)installed;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    installAnnouncerRole();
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
