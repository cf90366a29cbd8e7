#pragma once
// The window's font where Qt's own choice reads badly. On Windows Qt takes
// "MS Shell Dlg", which wine draws with a serif, and the message boxes its
// theme's font; the window asks for Segoe UI, Windows' own since Vista, and
// after it DejaVu Sans Condensed and DejaVu Sans, sans faces wine finds among
// the machine's fonts (the condensed one fits the longest Update labels
// beside the ready caption, as Segoe UI does). Elsewhere the desktop's font stays. The window and the
// build's measurement of the Update button (ui/tool) take it alike.

#include <QFont>
#include <QGuiApplication>
#include <QString>

namespace updater {

// Sets the application's font on the windows platform; does nothing on others.
void useWindowFont(QGuiApplication& application);

// A line as a one-line label `width` pixels wide shows it: in `font`, or a
// little smaller (down to four fifths of it) where that makes it fit, and
// cut with an ellipsis where even that does not. The advice at the end of a
// failure's reason ("…start the update again") is what the user acts on, so
// a line a little too long is set smaller rather than cut.
struct FittedLine {
    QFont font;
    QString text;
};
FittedLine fitOnOneLine(const QFont& font, int width, const QString& line);

}  // namespace updater
