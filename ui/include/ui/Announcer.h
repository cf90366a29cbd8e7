#pragma once
// Tells assistive technology what the window now shows. Qt's AT-SPI bridge
// on Linux drops QAccessible::Alert events, but it forwards a change of an
// object's name or description and an object being shown. The announcer is
// an invisible widget with the alert-message role: each announcement hides
// it, gives it the screen's name and description, and shows it again, so a
// screen reader hears of it whichever of those events it listens to.
// Making one also gives a window that is a dialog by its flags (the updater
// window) the dialog role, as Qt gives a QDialog.

#include "ui/AccessibleTexts.h"

#include <QWidget>

namespace updater {

class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget* parent);

    // Says `text` now, even when it is what was said last.
    void announce(const AccessibleText& text);
    // What was said last; empty before the first announcement.
    const AccessibleText& announced() const { return announced_; }

private:
    AccessibleText announced_;
};

}  // namespace updater
