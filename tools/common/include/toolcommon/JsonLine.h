#pragma once
// The tools report on standard output one flat JSON object a line, and their
// test harnesses read those lines back: the writer and the reader of them.
//
// Flat means: the values are strings, whole numbers, true/false, null and
// arrays of strings; no nested objects. That is all the tools print.

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace updater::toolcommon {

// One object, its fields in the order they are added:
//   JsonLine().field("event", "plugged").field("index", 3).text()
//   == {"event":"plugged","index":3}
class JsonLine {
public:
    JsonLine& field(std::string_view name, std::string_view text);
    // Without it a string literal would take the bool overload.
    JsonLine& field(std::string_view name, const char* text) { return field(name, std::string_view(text)); }
    JsonLine& field(std::string_view name, const std::string& text) { return field(name, std::string_view(text)); }
    JsonLine& field(std::string_view name, bool value);
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    JsonLine& field(std::string_view name, T value) {
        return number(name, std::is_signed_v<T> ? Number{static_cast<std::int64_t>(value)}
                                                : Number{static_cast<std::uint64_t>(value)});
    }
    JsonLine& field(std::string_view name, std::span<const std::string> texts);
    JsonLine& field(std::string_view name, const std::vector<std::string>& texts) {
        return field(name, std::span<const std::string>(texts));
    }

    // The object, without a newline.
    std::string text() const;

private:
    using Number = std::variant<std::int64_t, std::uint64_t>;
    JsonLine& number(std::string_view name, Number value);
    void key(std::string_view name);

    std::string fields_;
};

// `text` as a JSON string, quotes included. Quotes, backslashes and control
// characters are escaped; other bytes (UTF-8 included) are kept as they are.
std::string jsonQuoted(std::string_view text);

using JsonValue = std::variant<std::nullptr_t, bool, std::int64_t, std::string, std::vector<std::string>>;

// One line read back: the values by name, of the kinds the writer writes.
class JsonObject {
public:
    JsonObject() = default;
    explicit JsonObject(std::map<std::string, JsonValue, std::less<>> fields) : fields_(std::move(fields)) {}

    bool contains(std::string_view name) const { return fields_.find(name) != fields_.end(); }
    // nullopt when the field is missing or of another kind.
    std::optional<std::string> text(std::string_view name) const;
    std::optional<std::int64_t> integer(std::string_view name) const;
    std::optional<bool> boolean(std::string_view name) const;
    std::optional<std::vector<std::string>> texts(std::string_view name) const;

    const std::map<std::string, JsonValue, std::less<>>& fields() const { return fields_; }

private:
    template <typename T>
    std::optional<T> get(std::string_view name) const;

    std::map<std::string, JsonValue, std::less<>> fields_;
};

// Reads one flat object (whitespace around it allowed); nullopt when the line
// is not one: malformed JSON, a nested object, an array of other than
// strings, a fraction or exponent, a number beyond std::int64_t, or a name
// given twice.
std::optional<JsonObject> parseJsonObject(std::string_view line);

}  // namespace updater::toolcommon
