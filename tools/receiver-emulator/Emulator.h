#pragma once
// One receiver (and unrelated HID interfaces) behind the emulator socket, run
// by a single-threaded poll loop.

#include "Options.h"
#include "UniqueFd.h"
#include "device/DeviceNotices.h"
#include "device/HidBus.h"
#include "simulated/SimulatedBootLoader.h"
#include "toolcommon/JsonLine.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace updater::emulator {

class Emulator {
public:
    // Listens on options.socketPath; throws std::system_error when it cannot.
    // Reports go to `out`, one JSON object a line.
    Emulator(const Options& options, std::ostream& out);
    ~Emulator();

    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    // Runs until quit, SIGTERM or SIGINT; commands are read from `commandFd`.
    void run(int commandFd);

private:
    using Clock = std::chrono::steady_clock;

    struct Interface {
        std::string path;
        HidAttributes attributes;
        bool exclusive = false;
        bool attributeless = false;
        bool receiver = false;  // the boot-loader or normal-mode receiver
    };

    struct Datagram {
        Clock::time_point due;
        std::vector<std::uint8_t> bytes;
    };

    enum class Role { Fresh, Handle, Watcher };

    struct Connection {
        UniqueFd fd;
        Role role = Role::Fresh;
        std::string path;            // of the open interface (Handle)
        bool stoppedReading = false;  // a write that is never taken
        bool closeWhenSent = false;
        std::deque<Datagram> outgoing;
    };

    enum class Step { LeaveBootLoader, ArriveNormal };
    struct Scheduled {
        Clock::time_point at;
        Step step;
    };

    // The present interfaces in enumeration order.
    std::vector<const Interface*> present() const;
    const Interface* findPresent(const std::string& path) const;

    void accept();
    void readFrom(Connection& connection);
    void handleRequest(Connection& connection, const std::vector<std::uint8_t>& datagram);
    void handleReport(Connection& connection, const std::vector<std::uint8_t>& report);
    void flush(Connection& connection);
    void send(Connection& connection, std::string_view text, bool thenClose = false);

    void plugReceiver(ReceiverState mode);
    void setReceiver(ReceiverState mode);  // without notices
    void unplugReceiver();
    void plugUnrelated();
    void unplugUnrelated();
    void notify(DeviceNotice notice);
    void closeHandlesOf(const std::string& path);
    void runScheduled();
    void armFault(sim::ArmedFault fault);
    void applyWritePending();

    bool handleCommandInput(int fd);
    void handleCommand(const std::string& line);

    void emit(const toolcommon::JsonLine& line);

    Options options_;
    std::ostream& out_;
    UniqueFd listener_;
    std::pair<dev_t, ino_t> socketFile_{};
    UniqueFd signals_;
    sim::SimulatedBootLoader bootLoader_;
    std::vector<sim::ArmedFault> writePendingFaults_;  // played by the carrier, before the request is read
    std::uint32_t requestsReceived_ = 0;

    std::vector<Interface> unrelated_;
    int nextUnrelated_ = 0;
    ReceiverState receiverState_ = ReceiverState::Unplugged;
    Interface receiver_;
    int receiverGeneration_ = 0;
    std::vector<Scheduled> scheduled_;
    Clock::time_point lastTraffic_{};

    std::map<int, std::unique_ptr<Connection>> connections_;
    std::string commandText_;
    bool quit_ = false;
};

}  // namespace updater::emulator
