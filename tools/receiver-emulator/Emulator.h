#pragma once
// One or more receivers (and unrelated HID interfaces) behind the emulator
// socket, run by a single-threaded poll loop.

#include "Options.h"
#include "UniqueFd.h"
#include "device/DeviceNotices.h"
#include "device/HidBus.h"
#include "jsonline/JsonLine.h"
#include "simulated/SimulatedBootLoader.h"

#include <sys/types.h>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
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
        std::string port;
        HidAttributes attributes;
        bool exclusive = false;
        bool attributeless = false;
        bool accessDenied = false;  // refuses every open, as to a user without the right
    };

    // One receiver, plugged in or not: its boot loader, faults and request
    // count are its own and outlive its plug cycles.
    struct Receiver {
        explicit Receiver(const ReceiverOptions& settings) : options(settings), bootLoader(settings.bootLoader) {}
        ReceiverOptions options;
        sim::SimulatedBootLoader bootLoader;
        std::vector<sim::ArmedFault> writePendingFaults;  // played by the carrier, before the request is read
        std::uint32_t requestsReceived = 0;
        ReceiverState state = ReceiverState::Unplugged;
        Interface interface;  // while plugged in
    };

    struct Datagram {
        Clock::time_point due;
        std::vector<std::uint8_t> bytes;
    };

    enum class Role { Fresh, Handle, Watcher };

    struct Connection {
        UniqueFd fd;
        Role role = Role::Fresh;
        std::string path;             // of the open interface (Handle)
        bool stoppedReading = false;  // a write that is never taken
        bool closeWhenSent = false;
        std::deque<Datagram> outgoing;
    };

    enum class Step { LeaveBootLoader, ArriveNormal, ArriveBootLoader };
    struct Scheduled {
        Clock::time_point at;
        Step step;
        Receiver* receiver;
    };

    // The present interfaces in enumeration order.
    std::vector<const Interface*> present() const;
    const Interface* findPresent(const std::string& path) const;
    // The receiver plugged in under `path`; nullptr for any other interface.
    Receiver* receiverAt(const std::string& path);
    // The receiver on `port`; nullptr when none is.
    Receiver* receiverOn(std::string_view port);

    void accept();
    void readFrom(Connection& connection);
    void handleRequest(Connection& connection, const std::vector<std::uint8_t>& datagram);
    void handleReport(Connection& connection, const std::vector<std::uint8_t>& report);
    void flush(Connection& connection);
    void send(Connection& connection, std::string_view text, bool thenClose = false);

    void plugReceiver(Receiver& receiver, ReceiverState mode);
    void setReceiver(Receiver& receiver, ReceiverState mode);  // without notices
    void unplugReceiver(Receiver& receiver);
    void cancelScheduled(const Receiver& receiver);
    void plugUnrelated();
    void unplugUnrelated();
    void notify(DeviceNotice notice);
    void closeHandlesOf(const std::string& path);
    void runScheduled();
    void armFault(Receiver& receiver, sim::ArmedFault fault);
    void applyWritePending();

    bool handleCommandInput(int fd);
    void handleCommand(const std::string& line);

    void emit(const jsonline::JsonLine& line);

    Options options_;
    std::ostream& out_;
    UniqueFd listener_;
    std::pair<dev_t, ino_t> socketFile_{};
    UniqueFd signals_;

    std::vector<Interface> unrelated_;
    int nextUnrelated_ = 0;
    std::vector<std::unique_ptr<Receiver>> receivers_;  // as declared; the first first
    int receiverGeneration_ = 0;                        // counted over every receiver: no path comes twice
    std::vector<Scheduled> scheduled_;
    Clock::time_point lastTraffic_{};

    std::map<int, std::unique_ptr<Connection>> connections_;
    std::string commandText_;
    bool quit_ = false;
};

}  // namespace updater::emulator
