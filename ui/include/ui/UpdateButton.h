#pragma once
// The Update button's look and width, one rule for the window and for the
// build, which measures the button in every language (ui/tool) so that each
// language's ready screen points at the button's middle.

#include <QPushButton>

namespace updater {

// The button's font (11 px) and its taking Enter, as in a dialog.
void styleUpdateButton(QPushButton& button);

// Wide enough for the button's label in its font, with the style's margin and
// frame on either side, so that no translation is clipped: at least the
// catalogue's width (the English label's), at most up to a gap before the
// progress bar's column.
int updateButtonWidth(const QPushButton& button);

}  // namespace updater
