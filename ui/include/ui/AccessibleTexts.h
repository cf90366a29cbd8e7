#pragma once
// What a screen reader says of the window's parts. The pictures carry their
// words only as pixels, so each one has an accessible name (what it is) and
// a description (what it shows, in words); so do the controls. Every text
// goes through tr() in the context "AccessibleTexts".

#include "pictures/Pictures.h"

#include <QCoreApplication>
#include <QString>

namespace updater {

struct AccessibleText {
    QString name;
    QString description;
    friend bool operator==(const AccessibleText&, const AccessibleText&) = default;
};

class AccessibleTexts {
    Q_DECLARE_TR_FUNCTIONS(AccessibleTexts)

public:
    // Every frame of an animated screen says the same.
    static AccessibleText ofPicture(Picture picture);
    static AccessibleText updateButton();
    static AccessibleText progressBar();
};

}  // namespace updater
