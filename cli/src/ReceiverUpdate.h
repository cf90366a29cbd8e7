#pragma once
// One receiver's update on its own thread: the shared update run, then the
// wait, driven by device notices and bounded, until the receiver is back in
// normal mode on its port.

#include "Stop.h"
#include "cli/Output.h"
#include "device/DeviceNotices.h"
#include "device/HidBus.h"
#include "update/ReceiverAccess.h"
#include "update/RunHistory.h"
#include "update/UpdateRun.h"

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

// How long a receiver has, once its application was started, to come back in normal mode.
inline constexpr std::chrono::milliseconds kReturnWait{10000};
// How long a receiver may take to answer before its output says that its
// answer is awaited, and how long until the time-out: answers come in
// milliseconds, the one after the flash is erased in about a second.
inline constexpr std::chrono::milliseconds kQuietBeforeTellingAWait{2000};

using NoticeRegistration = std::function<std::unique_ptr<DeviceNoticeSource>()>;

// A receiver's progress: the bytes acknowledged go to the output.
class ReceiverProgress final : public ProgressBar {
public:
    ReceiverProgress(Output& output, const ReceiverName& receiver) : output_(output), receiver_(receiver) {}
    int position() const override { return position_; }
    void setPosition(int position) override { position_ = position; }
    void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) override {
        acknowledged_ = acknowledged;
        total_ = total;
        output_.progress(receiver_, acknowledged, total);
    }
    // The bytes of the image the boot loader had taken when it was last told,
    // of how many: where a failed programming stopped.
    std::uint32_t acknowledged() const { return acknowledged_; }
    std::uint32_t total() const { return total_; }

private:
    Output& output_;
    const ReceiverName& receiver_;
    int position_ = 0;
    std::uint32_t acknowledged_ = 0;
    std::uint32_t total_ = 0;
};

// Keeps the run's diagnostics for the verdict's message, and passes them on
// with --verbose.
class ReceiverLog final : public Log {
public:
    ReceiverLog(Output& output, const ReceiverName& receiver, bool verbose)
        : output_(output), receiver_(receiver), verbose_(verbose) {}
    void write(LogArea area, std::string_view message) override {
        if (area == LogArea::Protocol || area == LogArea::Image) {
            lastProblem_ = message;
        }
        if (verbose_) {
            output_.diagnostic(receiver_, message);
        }
    }
    // The last thing the protocol or the image loader said: what failed and where.
    const std::string& lastProblem() const { return lastProblem_; }

private:
    Output& output_;
    const ReceiverName& receiver_;
    const bool verbose_;
    std::string lastProblem_;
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

// What a user who may not open a receiver is told: the node, why, and what
// lets the user in: the re-plug at the seat when the udev rule is installed
// (`installedRule`), the commands that install it when not, and the group the
// rule grants for a session without a seat; on Windows, which lets every user
// open it, what else may hold it. The first form looks for the installed rule
// where udev reads it.
std::string noAccessMessage(const AccessAdvice& advice);

// Counts the receivers awaited back at the same time whose port is not known:
// while there are two, neither can be told from the other.
class PortlessReturns {
public:
    void enter() {
        const std::lock_guard lock(mutex_);
        ++count_;
    }
    void leave() {
        const std::lock_guard lock(mutex_);
        --count_;
    }
    int others() const {
        const std::lock_guard lock(mutex_);
        return count_ - 1;
    }

private:
    mutable std::mutex mutex_;
    int count_ = 0;
};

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
    Verdict awaitReturn(DeviceNoticeSource* notices, const std::optional<std::vector<std::string>>& normalPathsBefore,
                        bool startSent);

    UpdateContext& context_;
    const ReceiverName receiver_;
    Verdict verdict_;
    std::atomic<bool> finished_{false};
    // Programming was verified: from then on the application may have started.
    bool verified_ = false;
    RunRecord record_;
    std::thread thread_;
};

}  // namespace updater::cli
