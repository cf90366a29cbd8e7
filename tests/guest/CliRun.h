#pragma once
// receiver-updater-cli run to its end by a guest check, its output collected.

#include "jsonline/JsonLine.h"

#include <optional>
#include <string>
#include <vector>

namespace updater::guest {

struct CliRun {
    std::optional<int> status;  // nullopt: it did not end by itself in time
    std::vector<std::string> lines;

    // The JSON lines whose "event" is `event`.
    std::vector<jsonline::JsonObject> events(const std::string& event) const;
    std::string text() const;
};

// Runs the command line `program` to its end (within two minutes), standard
// error with standard output; as a user with no rights on any receiver's node
// when `unprivileged`.
CliRun runCli(const std::string& program, const std::vector<std::string>& arguments, bool unprivileged = false);

}  // namespace updater::guest
