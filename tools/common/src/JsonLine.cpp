/*
 * Writes flat JSON objects and reads them back. On the writing side each field() call appends a
 * quoted name and its value to one string, and text() puts the braces around it. On the reading
 * side FlatObjectReader moves a single position through the line and fills a map of variants; its
 * first failure travels up through the bool results and becomes nullopt. JsonObject's getters then
 * pick a value by name and exact kind.
 */
#include "toolcommon/JsonLine.h"

#include <array>
#include <charconv>
#include <limits>

namespace updater::toolcommon {

namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
constexpr unsigned char kFirstPrintable = 0x20;

// Code points of the UTF-16 surrogate halves, which \u escapes pair up.
constexpr std::uint32_t kHighSurrogateFirst = 0xD800;
constexpr std::uint32_t kLowSurrogateFirst = 0xDC00;
constexpr std::uint32_t kLowSurrogateLast = 0xDFFF;
constexpr std::uint32_t kFirstSupplementary = 0x10000;

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        // char may be signed: without the cast, UTF-8 bytes from 0x80 up would be negative and
        // pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < kFirstPrintable) {
            out += "\\u00";
            out += kHexDigits[byte >> 4];
            out += kHexDigits[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

// Appends one code point as one to four bytes, six bits to each byte after the first. U+00E9 gives
// 0xC3 0xA9: 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29.
void appendUtf8(std::string& out, std::uint32_t codePoint) {
    const auto byte = [&](std::uint32_t value) { out += static_cast<char>(static_cast<unsigned char>(value)); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < kFirstSupplementary) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

// A recursive-descent reader of one flat object; every step returns false on
// the first thing that is not JSON (or not flat).
class FlatObjectReader {
public:
    explicit FlatObjectReader(std::string_view text) : text_(text) {}

    std::optional<JsonObject> read() {
        std::map<std::string, JsonValue, std::less<>> fields;
        skipSpace();
        if (!take('{')) return std::nullopt;
        skipSpace();
        if (!take('}')) {
            // A comma promises another field, so {"a":1,} fails: readString finds '}' where a name
            // should begin.
            do {
                skipSpace();
                std::string name;
                JsonValue value;
                if (!readString(name)) return std::nullopt;
                skipSpace();
                if (!take(':')) return std::nullopt;
                skipSpace();
                if (!readValue(value)) return std::nullopt;
                // emplace leaves an existing entry alone and reports it, which is how a repeated
                // name is refused.
                if (!fields.emplace(std::move(name), std::move(value)).second) return std::nullopt;
                skipSpace();
            } while (take(','));
            if (!take('}')) return std::nullopt;
        }
        skipSpace();
        // Only whitespace may follow the object; a second object on the line is refused.
        if (at_ != text_.size()) return std::nullopt;
        return JsonObject(std::move(fields));
    }

private:
    // Moves on only when the character matches, so a caller can try one and then another.
    bool take(char expected) {
        if (at_ < text_.size() && text_[at_] == expected) {
            ++at_;
            return true;
        }
        return false;
    }

    // What follows the word is not checked here: in "truex" the 'x' is left over, and the caller
    // fails on finding neither a comma nor a closing brace.
    bool takeWord(std::string_view word) {
        if (text_.substr(at_).starts_with(word)) {
            at_ += word.size();
            return true;
        }
        return false;
    }

    void skipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
            ++at_;
        }
    }

    // The first character decides the kind. A nested object's '{' goes to readInteger, which finds
    // no digit and fails.
    bool readValue(JsonValue& value) {
        if (at_ >= text_.size()) return false;
        switch (text_[at_]) {
        case '"': {
            std::string text;
            if (!readString(text)) return false;
            value = std::move(text);
            return true;
        }
        case '[': return readStringArray(value);
        // The value is set before the word is checked; after a false result read() drops it.
        case 't': value = true; return takeWord("true");
        case 'f': value = false; return takeWord("false");
        case 'n': value = nullptr; return takeWord("null");
        default: return readInteger(value);
        }
    }

    bool readStringArray(JsonValue& value) {
        std::vector<std::string> texts;
        // Cannot fail: readValue has already seen the bracket.
        take('[');
        skipSpace();
        if (!take(']')) {
            do {
                skipSpace();
                std::string text;
                if (!readString(text)) return false;
                texts.push_back(std::move(text));
                skipSpace();
            } while (take(','));
            if (!take(']')) return false;
        }
        value = std::move(texts);
        return true;
    }

    // Takes "-12" and "0" but not "007" or "-". Of "1.5" it takes the 1, and the caller then fails
    // on the point; an exponent is refused in the same way.
    bool readInteger(JsonValue& value) {
        const std::size_t start = at_;
        take('-');
        const std::size_t digits = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            ++at_;
        }
        // JSON allows no leading zeros and no bare minus sign.
        if (at_ == digits || (text_[digits] == '0' && at_ - digits > 1)) return false;
        std::int64_t number = 0;
        // Parses from the minus sign on, and reports an error for a number that does not fit, such
        // as 9223372036854775808.
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, number);
        if (error != std::errc{} || end != text_.data() + at_) return false;
        value = number;
        return true;
    }

    // Needs exactly four hex digits: from_chars stops early at anything else, as in "12g4", and
    // the check of `end` catches that. The subtraction cannot wrap, as at_ never passes the end of
    // the text.
    bool readHex4(std::uint32_t& unit) {
        if (text_.size() - at_ < 4) return false;
        const char* first = text_.data() + at_;
        const auto [end, error] = std::from_chars(first, first + 4, unit, 16);
        if (error != std::errc{} || end != first + 4) return false;
        at_ += 4;
        return true;
    }

    // Starts just after the backslash, which readString has taken.
    bool readEscape(std::string& out) {
        if (at_ >= text_.size()) return false;
        const char c = text_[at_++];
        switch (c) {
        case '"':
        case '\\':
        case '/': out += c; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        std::uint32_t unit = 0;
        if (!readHex4(unit)) return false;
        if (unit >= kLowSurrogateFirst && unit <= kLowSurrogateLast) return false;  // a low half alone
        // A high half must be followed at once by an escaped low half; the pair makes one code
        // point.
        if (unit >= kHighSurrogateFirst && unit < kLowSurrogateFirst) {
            std::uint32_t low = 0;
            if (!takeWord("\\u") || !readHex4(low) || low < kLowSurrogateFirst || low > kLowSurrogateLast) {
                return false;
            }
            unit = kFirstSupplementary + ((unit - kHighSurrogateFirst) << 10) + (low - kLowSurrogateFirst);
        }
        appendUtf8(out, unit);
        return true;
    }

    // Appends the unescaped text to `out`. Text that ends before the closing quote fails, and
    // `out` then holds what was read so far.
    bool readString(std::string& out) {
        if (!take('"')) return false;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            // This is the closing quote: an escaped one is taken by readEscape and never gets
            // here.
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < kFirstPrintable) return false;
            if (c == '\\') {
                if (!readEscape(out)) return false;
            } else {
                out += c;
            }
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::string jsonQuoted(std::string_view text) {
    std::string quoted;
    appendQuoted(quoted, text);
    return quoted;
}

// Each field starts here, so the comma goes before every field but the first.
void JsonLine::key(std::string_view name) {
    if (!fields_.empty()) {
        fields_ += ',';
    }
    appendQuoted(fields_, name);
    fields_ += ':';
}

JsonLine& JsonLine::field(std::string_view name, std::string_view text) {
    key(name);
    appendQuoted(fields_, text);
    return *this;
}

JsonLine& JsonLine::field(std::string_view name, bool value) {
    key(name);
    fields_ += value ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::number(std::string_view name, Number value) {
    key(name);
    // digits10 is 19 here, which makes 22 characters. The longest numbers need 20: the largest
    // std::uint64_t, or the smallest std::int64_t with its sign. So to_chars cannot run out of
    // room.
    std::array<char, std::numeric_limits<std::uint64_t>::digits10 + 3> digits{};
    const auto [end, error] =
        std::visit([&](auto n) { return std::to_chars(digits.data(), digits.data() + digits.size(), n); }, value);
    fields_.append(digits.data(), end);
    return *this;
}

// An empty span gives [].
JsonLine& JsonLine::field(std::string_view name, std::span<const std::string> texts) {
    key(name);
    fields_ += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i != 0) {
            fields_ += ',';
        }
        appendQuoted(fields_, texts[i]);
    }
    fields_ += ']';
    return *this;
}

std::string JsonLine::text() const {
    std::string object;
    // Two more for the braces; without fields the result is {}.
    object.reserve(fields_.size() + 2);
    object += '{';
    object += fields_;
    object += '}';
    return object;
}

template <typename T>
std::optional<T> JsonObject::get(std::string_view name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) {
        return std::nullopt;
    }
    // Nothing is converted: a number asked for as text gives nullopt, as does a null, which only
    // contains() or fields() can tell from a missing field.
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    return std::nullopt;
}

std::optional<std::string> JsonObject::text(std::string_view name) const { return get<std::string>(name); }
std::optional<std::int64_t> JsonObject::integer(std::string_view name) const { return get<std::int64_t>(name); }
std::optional<bool> JsonObject::boolean(std::string_view name) const { return get<bool>(name); }
std::optional<std::vector<std::string>> JsonObject::texts(std::string_view name) const {
    return get<std::vector<std::string>>(name);
}

// The result owns its names and values, so it may outlive `line`.
std::optional<JsonObject> parseJsonObject(std::string_view line) { return FlatObjectReader(line).read(); }

}  // namespace updater::toolcommon
