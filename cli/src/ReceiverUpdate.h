#pragma once
// One receiver's update on its own thread, through the receiver service
// (update/ReceiverService.h), and the words of its end.

#include "Stop.h"
#include "cli/Output.h"
#include "device/DeviceNotices.h"
#include "device/HidBus.h"
#include "update/ReceiverAccess.h"
#include "update/ReceiverService.h"
#include "update/RunHistory.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace updater::cli {

// What a wait for `notices` waits on (a descriptor, or on Windows an
// event); nothing when there are none.
inline Waitable noticeWaitable(const DeviceNoticeSource* notices) {
    return notices == nullptr ? Waitable{} : Waitable{notices->fileDescriptor(), notices->waitObject()};
}

using NoticeRegistration = std::function<std::unique_ptr<DeviceNoticeSource>()>;

// Passes the run's diagnostics on with --verbose.
class ReceiverLog final : public Log {
public:
    ReceiverLog(Output& output, const ReceiverName& receiver, bool verbose)
        : output_(output), receiver_(receiver), verbose_(verbose) {}
    void write(LogArea area, std::string_view message) override {
        static_cast<void>(area);
        if (verbose_) {
            output_.diagnostic(receiver_, message);
        }
    }

private:
    Output& output_;
    const ReceiverName& receiver_;
    const bool verbose_;
};

// Tells the output about a receiver whose answer is awaited past
// kQuietBeforeTellingAWait: how long it has waited, and how long until the
// answer time-out, once for each whole second that remains.
class AnswerWaitWatch {
public:
    AnswerWaitWatch(Output& output, const ReceiverName& receiver) : output_(output), receiver_(receiver) {}
    // What the exchange tells between the slices of every answer wait.
    void tell(std::chrono::milliseconds waited, std::chrono::milliseconds limit);

private:
    Output& output_;
    const ReceiverName& receiver_;
    // The wait last told of: how long it had waited at the last call (a wait
    // that has waited less is a new one), whether it was told already, and
    // the whole seconds it had left then.
    std::chrono::milliseconds lastWaited_{0};
    bool told_ = false;
    std::int64_t toldSecondsLeft_ = -1;
};

// What the command line says of a run's end: the verdict with its words in
// the user's language and the English detail --json carries beside them.
Verdict verdictOf(const RunResult& result);

struct UpdateContext {
    HidBus& bus;
    NoticeRegistration registerNotices;
    FirmwareSource firmware;
    Output& output;
    StopState& stop;
    PortlessReturns& portless;
    bool verbose = false;
    std::chrono::milliseconds returnWait = kReturnWait;
    // --watch: a receiver back in boot-loader mode is not taken again until unplugged.
    bool watching = false;
    // Set when a receiver's update has ended; null: nothing is told.
    WakeEvent* finished = nullptr;
    // Where each run is recorded; null: nowhere.
    RunHistory* history = nullptr;
    // Empty: std::thread.
    std::function<std::thread(std::function<void()>)> startThread = {};
    // --dry-run: every check, nothing written, nothing recorded.
    bool dryRun = false;
};

// The update of one receiver, started on a thread of its own at construction.
class ReceiverUpdate {
public:
    // Throws std::system_error when the thread cannot be started: nothing
    // was told or opened then.
    ReceiverUpdate(UpdateContext& context, ReceiverName receiver);
    ~ReceiverUpdate();  // joins the thread
    ReceiverUpdate(const ReceiverUpdate&) = delete;
    ReceiverUpdate& operator=(const ReceiverUpdate&) = delete;

    const ReceiverName& receiver() const { return receiver_; }
    bool finished() const { return finished_; }
    // Once finished().
    const Verdict& verdict() const { return verdict_; }
    void join();

private:
    void run();
    Verdict update();

    UpdateContext& context_;
    const ReceiverName receiver_;
    Verdict verdict_;
    std::atomic<bool> finished_{false};
    std::thread thread_;
};

}  // namespace updater::cli
