#pragma once
// A reason told in English with its values apart, so that a front end can put
// it into the user's language: the format is the English text with %1, %2,
// ... in the places of the values, and the key of its translation (context
// "ImageCheck" in resources/translations/words.json).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Marks a format for Qt's lupdate (taken as QT_TRANSLATE_NOOP), which finds
// the words the table of words must hold; plain text to the compiler.
#define UPDATER_WORDING(context, text) text

namespace updater {

// One value of a reason: shown as it is (a hex byte, an address in hex, the
// system's words), a count (of bytes, of characters), which a front end
// groups as the user's language groups digits, or a list (of device IDs),
// which it joins as the language joins the items of a list.
struct WordingValue {
    // Implicit: most values are shown as they are.
    WordingValue(std::string shown) : text(std::move(shown)) {}
    WordingValue(const char* shown) : text(shown) {}
    static WordingValue count(std::uint64_t number) {
        WordingValue value(std::to_string(number));
        value.number = number;
        return value;
    }
    static WordingValue list(std::vector<std::string> items) {
        std::string joined;
        for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
        WordingValue value(std::move(joined));
        value.items = std::move(items);
        return value;
    }

    std::string text;                     // in English: a count's plain digits, a list's items joined by ", "
    std::optional<std::uint64_t> number;  // set for a count
    std::vector<std::string> items;       // set for a list
};

struct Wording {
    std::string_view format;
    std::vector<WordingValue> values;

    // The format with each %N replaced by the Nth value, in one pass: a %1
    // inside a value stays as it is.
    std::string english() const;
};

}  // namespace updater
