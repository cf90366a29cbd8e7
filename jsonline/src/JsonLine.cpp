/*
 * Builds flat JSON objects one field at a time and reads such a line back into typed values. On
 * the way out, text enters the ordered object as it came, and bad bytes are replaced only when the
 * object is printed. On the way in, the library parses the line while a callback watches for
 * repeated names, and each value must then fit one of the variant's kinds or the whole line is
 * refused. The typed getters look a value up by name and convert nothing.
 */
#include "jsonline/JsonLine.h"

#include <utf8proc.h>

#include <limits>
#include <set>

namespace updater::jsonline {

namespace {

using OrderedJson = nlohmann::ordered_json;

// The suffix of the field that carries a text's bytes when they are not UTF-8.
constexpr std::string_view kBytesSuffix = "Bytes";

}  // namespace

bool isUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t point = 0;
        // The remaining length is passed on, so a zero byte counts as a character and a sequence
        // cut off at the end is an error.
        const utf8proc_ssize_t length =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &point);
        // Errors are negative. Stopping at 0 as well keeps the loop from standing still.
        if (length <= 0) {
            return false;
        }
        at += static_cast<std::size_t>(length);
    }
    return true;
}

std::string percentEncoded(std::string_view bytes) {
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kLastPrintable = 0x7E;
    std::string encoded;
    for (const char c : bytes) {
        // char may be signed; without the cast a byte such as 0xE9 would be negative and the shift
        // below would index outside the digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= kFirstPrintable && byte <= kLastPrintable && c != '%') {
            encoded += c;
        } else {
            // '%' is escaped too, so a '%' in the result always starts an escape: "a%b" becomes
            // "a%25b", and a line feed becomes "%0A".
            encoded += '%';
            encoded += kHexDigits[byte >> 4];
            encoded += kHexDigits[byte & 0xF];
        }
    }
    return encoded;
}

JsonLine& JsonLine::field(std::string_view name, std::string_view text) {
    object_[std::string(name)] = std::string(text);
    if (!isUtf8(text)) {
        // Encodes the original bytes, which can't be recovered from the text field once it is
        // printed with U+FFFD. A new name goes to the end of the ordered object.
        object_[std::string(name) + std::string(kBytesSuffix)] = percentEncoded(text);
    }
    return *this;
}

JsonLine& JsonLine::field(std::string_view name, bool value) {
    object_[std::string(name)] = value;
    return *this;
}

JsonLine& JsonLine::field(std::string_view name, std::span<const std::string> texts) {
    // Starting from an explicit array makes an empty list print as [] and not as null.
    OrderedJson array = OrderedJson::array();
    for (const std::string& text : texts) {
        array.push_back(std::string(text));
    }
    object_[std::string(name)] = std::move(array);
    return *this;
}

std::string JsonLine::text() const {
    // Compact, UTF-8 as it is (not \u escapes), each bad byte as U+FFFD.
    return object_.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

template <typename T>
std::optional<T> JsonObject::get(std::string_view name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) {
        return std::nullopt;
    }
    // The stored kind must be exactly T: the number 1 doesn't read as true, and a null field gives
    // nullopt although contains() finds it.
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

namespace {

// A value of the kinds a flat object holds; nullopt for any other.
std::optional<JsonValue> flatValue(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null: return JsonValue(nullptr);
    case nlohmann::json::value_t::boolean: return JsonValue(value.get<bool>());
    case nlohmann::json::value_t::string: return JsonValue(value.get<std::string>());
    case nlohmann::json::value_t::number_integer: return JsonValue(value.get<std::int64_t>());
    case nlohmann::json::value_t::number_unsigned: {
        // The reader gives every number without a sign as unsigned.
        const auto number = value.get<std::uint64_t>();
        // 9223372036854775807 still fits; one more would turn negative in the cast, so it is
        // refused.
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return JsonValue(static_cast<std::int64_t>(number));
    }
    case nlohmann::json::value_t::array: {
        std::vector<std::string> texts;
        // An empty array passes and gives an empty list; a single element of another kind refuses
        // the whole array.
        for (const nlohmann::json& element : value) {
            if (!element.is_string()) {
                return std::nullopt;
            }
            texts.push_back(element.get<std::string>());
        }
        return JsonValue(std::move(texts));
    }
    default: return std::nullopt;  // an object, a fraction, an exponent
    }
}

}  // namespace

std::optional<JsonObject> parseJsonObject(std::string_view line) {
    // The library keeps the last of two fields of one name; a flat object
    // read here may not have two.
    std::set<std::string, std::less<>> names;
    bool nameTwice = false;
    const nlohmann::json::parser_callback_t noteNames = [&](int depth, nlohmann::json::parse_event_t event,
                                                            nlohmann::json& value) {
        // Depth 1 is the outer object's own names. Names inside a nested object needn't be noted,
        // since flatValue refuses the object anyway.
        const bool isName = event == nlohmann::json::parse_event_t::key && depth == 1;
        if (isName && !names.insert(value.get<std::string>()).second) {
            nameTwice = true;
        }
        // Returning false would drop the item from the result, so a repeated name is only flagged
        // here and refused after the parse.
        return true;
    };
    const nlohmann::json parsed = nlohmann::json::parse(line, noteNames, false);
    // With exceptions turned off, malformed input comes back as a discarded value. A line such as
    // [1] parses but is no object.
    if (parsed.is_discarded() || !parsed.is_object() || nameTwice) {
        return std::nullopt;
    }
    std::map<std::string, JsonValue, std::less<>> fields;
    for (const auto& [name, value] : parsed.items()) {
        std::optional<JsonValue> flat = flatValue(value);
        if (!flat) {
            return std::nullopt;
        }
        fields.emplace(name, std::move(*flat));
    }
    return JsonObject(std::move(fields));
}

}  // namespace updater::jsonline
