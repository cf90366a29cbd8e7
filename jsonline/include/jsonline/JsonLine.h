#pragma once
// One flat JSON object a line: what receiver-updater-cli --json and the
// tools print, and what the tools' harnesses read back.
//
// Flat means: the values are strings, whole numbers, true/false, null and
// arrays of strings; no nested objects.
//
// Every line written is valid JSON and valid UTF-8. A text field whose bytes
// are not UTF-8 (a file name, a device path) holds the text with each bad
// byte as U+FFFD, and is followed by a field of the same name with "Bytes"
// added that holds every byte: printable ASCII other than '%' as it is, any
// other byte as %XX (upper-case hex), as in a URL. So
//   "file":"caf\uFFFD.hex","fileBytes":"caf%E9.hex"
// (U+FFFD written as UTF-8). Text that is UTF-8 has no such field.

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace updater::jsonline {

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
    requires(!std::same_as<T, bool>) JsonLine& field(std::string_view name, T value) {
        object_[std::string(name)] = value;
        return *this;
    }
    // Texts that are not UTF-8 have their bad bytes as U+FFFD, without a
    // "Bytes" field: the tools list only paths they made themselves.
    JsonLine& field(std::string_view name, std::span<const std::string> texts);
    JsonLine& field(std::string_view name, const std::vector<std::string>& texts) {
        return field(name, std::span<const std::string>(texts));
    }

    // The object, without a newline.
    std::string text() const;

private:
    nlohmann::ordered_json object_ = nlohmann::ordered_json::object();
};

// Whether `text` is well-formed UTF-8.
bool isUtf8(std::string_view text);

// `bytes` as the "Bytes" field above holds them: "caf%E9.hex".
std::string percentEncoded(std::string_view bytes);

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
// is not one: malformed JSON or UTF-8, a nested object, an array of other
// than strings, a fraction or exponent, a number beyond std::int64_t, or a
// name given twice.
std::optional<JsonObject> parseJsonObject(std::string_view line);

}  // namespace updater::jsonline
