#pragma once
// The window's font where Qt's own choice reads badly. On Windows Qt takes
// "MS Shell Dlg", which wine draws with a serif, and the message boxes its
// theme's font; the window asks for Segoe UI, Windows' own since Vista, and
// after it DejaVu Sans Condensed and DejaVu Sans, sans faces wine finds among
// the machine's fonts (the condensed one fits the longest Update labels
// beside the ready caption, as Segoe UI does). Elsewhere the desktop's font stays. The window and the
// build's measurement of the Update button (ui/tool) take it alike.

#include <QGuiApplication>

namespace updater {

// Sets the application's font on the windows platform; does nothing on others.
void useWindowFont(QGuiApplication& application);

}  // namespace updater
