#pragma once
// A reason told in English with its values apart, so that a front end can put
// it into the user's language: the format is the English text with %1, %2,
// ... in the places of the values, and the key of its translation (context
// "ImageCheck" in resources/translations/words.json).

#include <string>
#include <string_view>
#include <vector>

// Marks a format for Qt's lupdate (taken as QT_TRANSLATE_NOOP), which finds
// the words the table of words must hold; plain text to the compiler.
#define UPDATER_WORDING(context, text) text

namespace updater {

struct Wording {
    std::string_view format;
    std::vector<std::string> values;

    // The format with each %N replaced by the Nth value, in one pass: a %1
    // inside a value stays as it is.
    std::string english() const;
};

}  // namespace updater
