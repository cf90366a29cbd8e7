#include "toolcommon/OptionParser.h"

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

const OptionParser::Option* OptionParser::find(std::string_view name) const {
    const auto found =
        std::find_if(options_.begin(), options_.end(), [&](const Option& option) { return option.name == name; });
    return found == options_.end() ? nullptr : &*found;
}

ParsedCommandLine OptionParser::parse(std::span<const std::string> arguments) const {
    const auto failed = [](std::initializer_list<std::string_view> message) {
        return ParsedCommandLine{false, joined(message)};
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (std::find(helpNames_.begin(), helpNames_.end(), argument) != helpNames_.end()) {
            return {true, std::nullopt};
        }
        if (!argument.starts_with('-')) {
            return failed({"unexpected argument ", argument});
        }
        // --name=VALUE is split at the first '='; the value may hold more.
        const std::size_t equals = argument.find('=');
        const std::string_view name = std::string_view(argument).substr(0, equals);
        const Option* option = find(name);
        if (option == nullptr) {
            return failed({"unknown option ", name});
        }
        if (!option->take) {
            if (equals != std::string::npos) {
                return failed({name, " takes no value"});
            }
            option->set();
            continue;
        }
        std::string_view value;
        if (equals != std::string::npos) {
            value = std::string_view(argument).substr(equals + 1);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return failed({"missing value after ", argument});
        }
        if (!option->take(value)) {
            return failed({"bad value for ", name, ": ", value});
        }
    }
    return {};
}

}  // namespace updater::toolcommon
