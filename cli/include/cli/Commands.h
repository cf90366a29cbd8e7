#pragma once
// The commands of receiver-updater-cli: list and update (once, --all or
// --watch), each returning the exit status.

#include "cli/CommandLine.h"
#include "cli/Output.h"
#include "device/DeviceNotices.h"
#include "device/HidBus.h"
#include "host/Wait.h"
#include "update/RunHistory.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

namespace updater::cli {

// The user's requests to stop (Ctrl-C): a descriptor that becomes readable
// when one came, and a way to take them.
class StopRequests {
public:
    virtual ~StopRequests() = default;
    virtual Waitable waitable() const = 0;
    // How many requests came since the last call.
    virtual int take() = 0;
};

struct Devices {
    HidBus& bus;
    std::function<std::unique_ptr<DeviceNoticeSource>()> registerNotices;
};

// Starts a receiver's update on a thread of its own; throws std::system_error
// when no thread can be had (a process limit, say).
using ThreadStarter = std::function<std::thread(std::function<void()>)>;

// The most receivers updated at once by update --all and --watch; the others
// wait their turn, in the order they were found.
inline constexpr std::size_t kMostUpdatesAtOnce = 16;

struct CommandServices {
    Devices devices;
    Output& output;
    StopRequests& stopRequests;
    std::chrono::milliseconds returnWait{10000};
    // Where each update is recorded; null: nowhere.
    RunHistory* history = nullptr;
    // Empty: std::thread.
    ThreadStarter startThread = {};
};

int listReceivers(const CommandLine& commandLine, CommandServices& services);
int updateReceivers(const CommandLine& commandLine, CommandServices& services);
// The runs recorded in `file` (nullopt: there is no place for it), newest
// first, as the command line asks: a table, --json or --csv, filtered.
// `terminal`: `out` is a terminal, where --csv's cells are shown, never obeyed.
int showHistory(const CommandLine& commandLine, const std::optional<std::filesystem::path>& file, std::ostream& out,
                std::ostream& errors, bool terminal = false);

}  // namespace updater::cli
