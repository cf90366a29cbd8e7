#pragma once
// A tool's command line, read by getopt_long: options with a value
// (`--name VALUE` or `--name=VALUE`), flags (`--name`), and the names that ask
// for the help text; each mistake comes back as one message meant for the
// user. As getopt_long does, a long name may be cut to a prefix that is
// unique, and the value after a space is taken whatever it looks like.

#include <charconv>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace updater::toolcommon {

// A whole number in `base` (16 takes an optional 0x prefix), with nothing
// before or after it; nullopt when the text is not one or T cannot hold it.
template <std::integral T>
std::optional<T> parseInteger(std::string_view text, int base = 10) {
    if (base == 16 && (text.starts_with("0x") || text.starts_with("0X"))) {
        text.remove_prefix(2);
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// A declaration "KEY=VALUE,KEY=VALUE,...", as --receiver takes one: each pair
// in order to `take` (false: not a pair it understands). The first pair that
// is no KEY=VALUE or is not understood, or nullopt when every one was.
using TakePair = std::function<bool(std::string_view key, std::string_view value)>;
std::optional<std::string> parseDeclaration(std::string_view declaration, const TakePair& take);

struct ParsedCommandLine {
    bool helpRequested = false;
    std::optional<std::string> error;  // e.g. "missing value after --socket"

    bool ok() const { return !helpRequested && !error; }
};

class OptionParser {
public:
    // Takes an option's value; false when the value is not one it accepts.
    using TakeValue = std::function<bool(std::string_view value)>;

    OptionParser& option(std::string name, TakeValue take);
    // An option whose value is a whole number within [min, max].
    template <std::integral T>
    OptionParser& integer(std::string name, std::function<void(T)> take, T min = std::numeric_limits<T>::min(),
                          T max = std::numeric_limits<T>::max(), int base = 10) {
        return option(std::move(name), [take = std::move(take), min, max, base](std::string_view value) {
            const std::optional<T> number = parseInteger<T>(value, base);
            if (!number || *number < min || *number > max) {
                return false;
            }
            take(*number);
            return true;
        });
    }
    OptionParser& flag(std::string name, std::function<void()> set);
    // Names (e.g. --help, -h) that stop the parsing and ask for the help text.
    OptionParser& help(std::vector<std::string> names);

    // Goes through the arguments (without the program's name) in order and
    // stops at the first mistake or help name: what comes after is not looked at.
    ParsedCommandLine parse(std::span<const std::string> arguments) const;

private:
    struct Option {
        std::string name;
        TakeValue take;             // empty for a flag
        std::function<void()> set;  // for a flag
    };

    std::vector<Option> options_;
    std::vector<std::string> helpNames_;
};

}  // namespace updater::toolcommon
