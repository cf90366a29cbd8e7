#include "toolcommon/OptionParser.h"

#include <getopt.h>

#include <algorithm>
#include <initializer_list>

namespace updater::toolcommon {

namespace {

// A message from its parts. (Not "text" + std::string(...): GCC 12 at -O3
// warns of an overlapping copy inside that operator+ that cannot happen.)
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

// What getopt_long returns for the help names given as long options (the
// short ones return their letter), and for the other options:
// kFirstLongOption + their index.
constexpr int kHelpOption = 0x10000;
constexpr int kFirstLongOption = 0x10001;

}  // namespace

OptionParser& OptionParser::option(std::string name, TakeValue take) {
    options_.push_back({std::move(name), std::move(take), {}});
    return *this;
}

OptionParser& OptionParser::flag(std::string name, std::function<void()> set) {
    options_.push_back({std::move(name), {}, std::move(set)});
    return *this;
}

OptionParser& OptionParser::help(std::vector<std::string> names) {
    helpNames_ = std::move(names);
    return *this;
}

ParsedCommandLine OptionParser::parse(std::span<const std::string> arguments) const {
    // getopt_long's tables: long options by name without "--", help names
    // of one dash as short options.
    std::vector<::option> longOptions;
    std::string shortOptions = "+:";  // stop at the first non-option; ':' for a missing value
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const int takes = options_[i].take ? required_argument : no_argument;
        longOptions.push_back({options_[i].name.c_str() + 2, takes, nullptr, kFirstLongOption + static_cast<int>(i)});
    }
    for (const std::string& name : helpNames_) {
        if (name.starts_with("--")) {
            longOptions.push_back({name.c_str() + 2, no_argument, nullptr, kHelpOption});
        } else {
            shortOptions += name.substr(1);
        }
    }
    longOptions.push_back({});

    // getopt_long takes argv as C strings; it does not change them with "+".
    std::vector<std::string> texts{"tool"};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    const int argc = static_cast<int>(texts.size());

    // getopt_long keeps its place in globals: start afresh, and quietly.
    optind = 0;
    opterr = 0;
    const auto failed = [](std::initializer_list<std::string_view> message) {
        return ParsedCommandLine{false, joined(message)};
    };
    for (;;) {
        const int found = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), nullptr);
        if (found == -1) {
            break;
        }
        // The argument getopt_long has just read.
        const std::string_view argument = texts[static_cast<std::size_t>(optind - 1)];
        const std::string_view name = argument.substr(0, argument.find('='));
        if (found == ':') {
            return failed({"missing value after ", argument});
        }
        if (found == '?') {
            const auto known = std::find_if(options_.begin(), options_.end(),
                                            [&](const Option& option) { return option.name == name; });
            if (known != options_.end() && !known->take) {
                return failed({name, " takes no value"});
            }
            return failed({"unknown option ", name});
        }
        if (found < kFirstLongOption) {  // a help name, long or short
            return {true, std::nullopt};
        }
        const Option& option = options_[static_cast<std::size_t>(found - kFirstLongOption)];
        if (!option.take) {
            option.set();
        } else if (!option.take(optarg)) {
            return failed({"bad value for ", option.name, ": ", optarg});
        }
    }
    if (optind < argc) {
        return failed({"unexpected argument ", texts[static_cast<std::size_t>(optind)]});
    }
    return {};
}

std::optional<std::string> parseDeclaration(std::string_view declaration, const TakePair& take) {
    while (!declaration.empty()) {
        const std::size_t comma = declaration.find(',');
        const std::string_view pair = declaration.substr(0, comma);
        declaration = comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || !take(pair.substr(0, equals), pair.substr(equals + 1))) {
            return std::string(pair);
        }
    }
    return std::nullopt;
}

}  // namespace updater::toolcommon
