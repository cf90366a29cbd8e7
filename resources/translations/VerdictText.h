#pragma once
// The words of update/VerdictWords.h in the user's language, for the window
// and the command line alike.

#include "image/Wording.h"
#include "update/ReceiverAccess.h"
#include "update/VerdictWords.h"

#include <QString>

namespace updater {

// `wording`'s format translated under `context`, with its values put in; a
// value that is a whole number in decimal is written as the user's language
// writes numbers (18,708; 18.708; 18 708). A number in hex carries its "0x"
// in the value (host/NumberText.h), so that it is never taken for one.
QString wordingText(const Wording& wording, const char* context);

// A run's end: what happened, the cause in parentheses (after the command it
// happened at), then what follows, joined with the language's punctuation.
QString verdictText(const VerdictWords& words);

// What a user who may not open a receiver is told, the same in the window
// and on the command line: the node, what lets the user in at the seat (the
// re-plug when the udev rule is installed, else the commands that install
// it), and the group the rule grants for a session without a seat.
QString accessAdviceText(const AccessAdvice& advice);

// The verdict's name, for a table's cell.
QString verdictNameText(Verdict verdict);

}  // namespace updater
