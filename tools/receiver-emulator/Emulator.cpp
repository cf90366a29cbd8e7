/*
 * Plays HID receivers and other HID devices to clients on a Unix socket, with commands coming in
 * as text lines and events going out as JSON lines. One thread does it all: run polls the sockets,
 * a connection's first request gives it its role, and reports sent on an opened handle go to the
 * simulated boot loader. Answers wait in the connection's outgoing queue until they are due, and
 * flush sends them. Plug, unplug and re-enumeration change the device lists, partly through timed
 * steps in scheduled_, and then tell the watchers. Sending can erase a connection, so code must
 * not touch one after flush or send without looking it up again.
 */
#include "Emulator.h"

#include "EmulatorProtocol.h"
#include "host/NumberText.h"
#include "jsonline/JsonLine.h"
#include "protocol/IspPacket.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

namespace updater::emulator {

using jsonline::JsonLine;

namespace {

constexpr std::uint16_t kUnrelatedVendorId = 0x1209;
constexpr std::uint16_t kUnrelatedFirstProductId = 0x0001;
constexpr std::uint16_t kVersionNumber = 0x0100;
constexpr int kListenBacklog = 128;
// How long before an answer is due run stops sleeping and polls without waiting. A larger value
// costs processor time for each delayed answer, a smaller one lets a late wake-up show in the
// latency.
constexpr std::chrono::microseconds kAnswerSpin{300};
constexpr std::chrono::milliseconds kBusyAfterTraffic{3};

// The paths the emulator gives out: a receiver's changes at each plug-in.
std::string receiverPath(int generation) { return "emu/receiver-" + std::to_string(generation); }
std::string unrelatedPath(int number) { return "emu/hid-" + std::to_string(number); }

// Takes the error code from errno, so it must directly follow the failed call. Callers that find
// an error themselves set errno first.
[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// Reads the flags first and adds to them, because F_SETFL replaces the whole set.
void setNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
        fail("fcntl");
    }
}

}  // namespace

// Sets up everything that can be found on the socket before run starts: the listener, the signal
// descriptor and the devices plugged in from the outset. It emits no events for those devices; run
// reports them in its first line.
Emulator::Emulator(const Options& options, std::ostream& out) : options_(options), out_(out) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path as long as sun_path is refused too: the address was zeroed, and one byte must be left
    // over as the terminating null.
    if (options_.socketPath.size() >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        fail("socket path");
    }
    std::memcpy(address.sun_path, options_.socketPath.data(), options_.socketPath.size());

    listener_.reset(::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener_) {
        fail("socket");
    }
    // Only a socket left by an earlier run is replaced: a slip of the path
    // must not remove a file of the user's.
    struct stat there {};
    // lstat looks at the path itself, so a symbolic link counts as something other than a socket
    // and is left alone, even if it points to one. An existing socket file has to go because bind
    // fails on a path that exists.
    if (::lstat(options_.socketPath.c_str(), &there) == 0) {
        if (!S_ISSOCK(there.st_mode)) {
            errno = EEXIST;
            fail((options_.socketPath + ": not a socket, left as it is").c_str());
        }
        ::unlink(options_.socketPath.c_str());
    }
    if (::bind(listener_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        fail("bind");
    }
    if (::listen(listener_.get(), kListenBacklog) != 0) {
        fail("listen");
    }
    // Device and inode identify the file that bind has just made. The destructor compares them,
    // since the path alone cannot tell this socket from one that another process put there later.
    struct stat bound {};
    if (::stat(options_.socketPath.c_str(), &bound) == 0) {
        socketFile_ = {bound.st_dev, bound.st_ino};
    }

    // The signals must be blocked for signalfd to receive them; otherwise their default action
    // would end the process before the destructor could remove the socket file.
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    sigaddset(&ending, SIGINT);
    ::sigprocmask(SIG_BLOCK, &ending, nullptr);
    signals_.reset(::signalfd(-1, &ending, SFD_CLOEXEC | SFD_NONBLOCK));
    ::signal(SIGPIPE, SIG_IGN);

    for (int i = 0; i < options_.unrelatedInterfaces; ++i) {
        plugUnrelated();
    }
    for (const ReceiverOptions& settings : options_.receivers) {
        // Each receiver has its own allocation, so its address stays the same while the list
        // grows. The steps in scheduled_ hold such addresses.
        Receiver& receiver = *receivers_.emplace_back(std::make_unique<Receiver>(settings));
        for (const sim::ArmedFault& fault : settings.faults) {
            armFault(receiver, fault);
        }
        // A receiver that starts unplugged gets no path yet, but stays in the list so that a later
        // plug command can bring it up.
        if (settings.startState != ReceiverState::Unplugged) {
            setReceiver(receiver, settings.startState);
        }
    }
}

Emulator::~Emulator() {
    // Only our own socket file: another emulator may have taken the path since.
    struct stat now {};
    if (::stat(options_.socketPath.c_str(), &now) == 0 && socketFile_ == std::pair{now.st_dev, now.st_ino}) {
        ::unlink(options_.socketPath.c_str());
        // The claims' lock files of every path this run gave out (made by
        // the clients that claimed them, if any did).
        for (int generation = 1; generation <= receiverGeneration_; ++generation) {
            ::unlink(lockFileOf(options_.socketPath, receiverPath(generation)).c_str());
        }
        // The bounds differ because setReceiver raises its counter before using it, so the last
        // generation is included, while plugUnrelated uses the number first and raises it
        // afterwards.
        for (int number = 0; number < nextUnrelated_; ++number) {
            ::unlink(lockFileOf(options_.socketPath, unrelatedPath(number)).c_str());
        }
    }
}

// Builds the order in which clients see the devices. The pointers lead into the emulator's own
// lists, so the result is for use at once, not for keeping across a plug or unplug.
std::vector<const Emulator::Interface*> Emulator::present() const {
    std::vector<const Interface*> list;
    list.reserve(unrelated_.size() + receivers_.size());
    for (const Interface& interface : unrelated_) {
        list.push_back(&interface);
    }
    // Plugged receivers go in side by side at receiverIndex, or at the end without one. With three
    // unrelated devices, index 1 and two receivers, the order is hid-0, first receiver, second
    // receiver, hid-1, hid-2. An index beyond the list is cut to its size.
    std::size_t at = std::min<std::size_t>(
        options_.receiverIndex ? static_cast<std::size_t>(*options_.receiverIndex) : list.size(), list.size());
    for (const auto& receiver : receivers_) {
        if (receiver->state != ReceiverState::Unplugged) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at++), &receiver->interface);
        }
    }
    return list;
}

Emulator::Receiver* Emulator::receiverAt(const std::string& path) {
    for (const auto& receiver : receivers_) {
        // The state has to be checked as well as the path, because an unplugged receiver keeps its
        // last path until setReceiver gives it a new one.
        if (receiver->state != ReceiverState::Unplugged && receiver->interface.path == path) {
            return receiver.get();
        }
    }
    return nullptr;
}

// Finds unplugged receivers too, unlike receiverAt: the port belongs to the receiver's options and
// does not change, so a plug command can name a receiver that is away.
Emulator::Receiver* Emulator::receiverOn(std::string_view port) {
    for (const auto& receiver : receivers_) {
        if (receiver->options.port == port) {
            return receiver.get();
        }
    }
    return nullptr;
}

const Emulator::Interface* Emulator::findPresent(const std::string& path) const {
    for (const Interface* interface : present()) {
        if (interface->path == path) {
            return interface;
        }
    }
    return nullptr;
}

void Emulator::emit(const JsonLine& line) {
    // Flushed after each line, so that a program reading the events through a pipe gets them as
    // they happen and not when a buffer fills up.
    out_ << line.text() << '\n';
    out_.flush();
}

// Serves until a quit command or an ending signal. At least one receiver must be configured, as
// the first line reports the state of the front one. A negative commandFd means that there are no
// commands.
void Emulator::run(int commandFd) {
    std::vector<std::string> paths;
    std::vector<std::string> ports;
    for (const Interface* interface : present()) {
        paths.push_back(interface->path);
        ports.push_back(interface->port);
    }
    emit(JsonLine()
             .field("event", "listening")
             .field("socket", options_.socketPath)
             .field("state", stateName(receivers_.front()->state))
             .field("paths", paths)
             .field("ports", ports));
    bool commandsOpen = commandFd >= 0;
    if (commandsOpen) {
        // handleCommandInput reads until nothing is left, which would block the whole emulator on
        // a blocking descriptor.
        setNonBlocking(commandFd);
    }

    std::vector<pollfd> fds;
    std::vector<int> owners;  // the connection fd behind each entry, or -1
    while (!quit_) {
        // Must come before the poll entries are built: a handle it stops is then not polled for
        // input in this round, and the request stays unread in the socket.
        applyWritePending();
        const Clock::time_point now = Clock::now();
        Clock::time_point wake = Clock::time_point::max();
        for (const Scheduled& step : scheduled_) {
            wake = std::min(wake, step.at);
        }

        fds.clear();
        owners.clear();
        // The order of the entries is a contract with the code after ppoll, which walks them with
        // one index: listener, signals if there are any, commands if open, then the connections.
        fds.push_back({listener_.get(), POLLIN, 0});
        owners.push_back(-1);
        if (signals_) {
            fds.push_back({signals_.get(), POLLIN, 0});
            owners.push_back(-1);
        }
        if (commandsOpen) {
            fds.push_back({commandFd, POLLIN, 0});
            owners.push_back(-1);
        }
        for (const auto& [fd, connection] : connections_) {
            // An entry with no events is still worth polling, since poll reports POLLHUP and
            // POLLERR unasked. That is how the end of a connection that is no longer read is
            // noticed.
            short events = 0;
            if (!connection->stoppedReading && !connection->closeWhenSent) {
                events |= POLLIN;
            }
            if (!connection->outgoing.empty()) {
                // POLLOUT is asked for only when the front answer is due. A socket is nearly
                // always writable, so asking earlier would end the wait at once; an answer that is
                // not yet due sets the wake-up time instead.
                if (connection->outgoing.front().due <= now) {
                    events |= POLLOUT;
                } else {
                    wake = std::min(wake, connection->outgoing.front().due);
                }
            }
            fds.push_back({fd, events, 0});
            owners.push_back(fd);
        }

        // ppoll, not poll: an answer latency of 1 ms must not become 2 by
        // rounding the wait up to whole milliseconds. The last stretch before
        // an answer is due is polled rather than slept, because waking a
        // sleeping thread can itself take a good part of a millisecond.
        timespec timeout{};
        timespec* timeoutOrNone = nullptr;
        if (wake != Clock::time_point::max()) {
            // An overdue step gives a negative wait, which ppoll would refuse, so it becomes zero.
            // The upper bound of 60 seconds does no harm, as the loop then just computes the wait
            // anew.
            auto left = std::clamp<std::chrono::nanoseconds>(wake - now, std::chrono::nanoseconds::zero(),
                                                             std::chrono::seconds(60));
            // With an answer due in 1 ms this sleeps for 700 microseconds, and the following
            // rounds poll with no wait for the last 300. With 200 microseconds left there is no
            // sleep at all.
            left = left <= kAnswerSpin ? std::chrono::nanoseconds::zero() : left - kAnswerSpin;
            timeout.tv_sec = static_cast<time_t>(left.count() / 1'000'000'000);
            timeout.tv_nsec = static_cast<long>(left.count() % 1'000'000'000);
            timeoutOrNone = &timeout;
        }
        // Right after traffic the next request is likely within a millisecond:
        // keep polling for it rather than sleep through the wake-up.
        if (now - lastTraffic_ < kBusyAfterTraffic) {
            timeout = {};
            timeoutOrNone = &timeout;
        }
        const int ready = ::ppoll(fds.data(), fds.size(), timeoutOrNone, nullptr);
        // An interrupted wait is no error: no entry has events then, and the round goes on to the
        // scheduled steps.
        if (ready < 0 && errno != EINTR) {
            fail("poll");
        }
        if (ready > 0) {
            lastTraffic_ = Clock::now();
        }

        std::size_t entry = 0;
        // Accepting comes before the steps that can close connections. A descriptor number freed
        // later in this round therefore cannot already belong to a new connection when the old
        // entries are looked up by number.
        if ((fds[entry++].revents & POLLIN) != 0) {
            accept();
        }
        if (signals_ && (fds[entry++].revents & POLLIN) != 0) {
            signalfd_siginfo info{};
            if (::read(signals_.get(), &info, sizeof info) > 0) {
                quit_ = true;
            }
        }
        // Tests for anything reported, not just POLLIN: a closed pipe may report only POLLHUP, and
        // the read must still happen to see the end of input. Otherwise each ppoll would return at
        // once.
        if (commandsOpen && fds[entry++].revents != 0) {
            commandsOpen = handleCommandInput(commandFd);
        }
        for (; entry < fds.size() && !quit_; ++entry) {
            const auto found = connections_.find(owners[entry]);
            if (found == connections_.end() || fds[entry].revents == 0) {
                continue;  // closed by an earlier entry of this round
            }
            Connection& connection = *found->second;
            if (connection.stoppedReading && (fds[entry].revents & (POLLHUP | POLLERR)) != 0) {
                connections_.erase(found);  // the updater gave up on the write it saw pending
                continue;
            }
            if ((fds[entry].revents & POLLOUT) != 0) {
                flush(connection);
            }
            // The lookup must stay first in this condition. flush may have erased the connection,
            // and the reference may then no longer be used, not even to read stoppedReading.
            if (connections_.count(owners[entry]) != 0 && (fds[entry].revents & (POLLIN | POLLHUP | POLLERR)) != 0 &&
                !connection.stoppedReading) {
                readFrom(connection);
            }
        }
        // Runs in each round, after the traffic, so steps come due both after a plain timeout and
        // right behind the request that scheduled them if their delay is zero.
        runScheduled();
    }
}

// Takes all the waiting clients and stops when accept4 gives no descriptor, which on this
// non-blocking socket is the usual way out. A new connection is closed again at once if it is not
// stored in connections_.
void Emulator::accept() {
    for (;;) {
        UniqueFd fd(::accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!fd) {
            return;
        }
        auto connection = std::make_unique<Connection>();
        // Read before the move, because the descriptor is handed over to the connection and is
        // also its key in the map.
        const int key = fd.get();
        connection->fd = std::move(fd);
        connections_[key] = std::move(connection);
    }
}

// Takes one datagram per call; SOCK_SEQPACKET keeps message boundaries, so that is one whole
// request or report. Further ones wait for the next round, which lets applyWritePending check the
// request count in between.
void Emulator::readFrom(Connection& connection) {
    std::vector<std::uint8_t> datagram(kMaxDatagram);
    const ssize_t count = ::recv(connection.fd.get(), datagram.data(), datagram.size(), MSG_DONTWAIT);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (count <= 0) {
        // The end of the connection (a 0-byte datagram says nothing either).
        if (count < 0 || connection.role != Role::Handle) {
            connections_.erase(connection.fd.get());
            return;
        }
        // recv returns 0 both for an empty datagram and for a closed peer. On a handle the two are
        // told apart by POLLHUP, so an empty report is ignored and the handle stays open.
        pollfd probe{connection.fd.get(), POLLIN, 0};
        if (::poll(&probe, 1, 0) > 0 && (probe.revents & POLLHUP) != 0) {
            connections_.erase(connection.fd.get());
        }
        return;
    }
    datagram.resize(static_cast<std::size_t>(count));
    switch (connection.role) {
    case Role::Fresh: handleRequest(connection, datagram); break;
    case Role::Handle: handleReport(connection, datagram); break;
    case Role::Watcher: break;  // a watcher has nothing to say
    }
}

// Handles the first datagram of a connection. List and access requests are answered and the
// connection closed; watch and a successful open give it a lasting role, after which its datagrams
// no longer come here.
void Emulator::handleRequest(Connection& connection, const std::vector<std::uint8_t>& datagram) {
    const std::string_view text(reinterpret_cast<const char*>(datagram.data()), datagram.size());
    if (text == kList) {
        std::vector<std::string> paths;
        for (const Interface* interface : present()) {
            paths.push_back(interface->path);
        }
        send(connection, formatList(paths), true);
        return;
    }
    if (text == kListDescribed) {
        std::vector<HidInterfaceInfo> interfaces;
        for (const Interface* interface : present()) {
            interfaces.push_back(
                {interface->path, interface->attributes.vendorId, interface->attributes.productId, interface->port});
        }
        send(connection, formatDescribedList(interfaces), true);
        return;
    }
    if (text == kWatch) {
        if (options_.refuseWatch) {
            send(connection, "ERR", true);
            return;
        }
        // The watcher gets no reply. The first thing it hears is the next notice.
        connection.role = Role::Watcher;
        return;
    }
    if (const auto path = parseAccessRequest(text)) {
        const Interface* interface = findPresent(*path);
        // Exclusive use is not looked at here: such an interface is reported as Allowed and
        // refuses only the open request.
        const Access access =
            interface == nullptr ? Access::Gone : (interface->accessDenied ? Access::Denied : Access::Allowed);
        send(connection, accessReplyText(access), true);
        return;
    }
    if (const auto path = parseOpenRequest(text)) {
        const Interface* interface = findPresent(*path);
        // The three grounds get the same Refused outcome, but the reply's last field is set only
        // for denied access, so that a client can tell it from a device that is gone or in use.
        if (interface == nullptr || interface->exclusive || interface->accessDenied) {
            const bool denied = interface != nullptr && interface->accessDenied;
            send(connection, formatOpenReply({OpenOutcome::Refused, {}, denied}), true);
            return;
        }
        // Role and path are set before the reply goes out, because send may erase the connection
        // if the client has already left.
        connection.role = Role::Handle;
        connection.path = *path;
        send(connection,
             formatOpenReply(interface->attributeless ? OpenReply{OpenOutcome::OpenedWithoutAttributes, {}, false}
                                                      : OpenReply{OpenOutcome::Opened, interface->attributes, false}));
        return;
    }
    send(connection, kErr, true);
}

// Passes one report to the boot loader and queues what comes back. The order matters: the request
// is counted and reported first, then a fault may drop or precede the answers, and only then does
// a run command schedule the re-enumeration.
void Emulator::handleReport(Connection& connection, const std::vector<std::uint8_t>& report) {
    Receiver* const found = receiverAt(connection.path);
    if (found == nullptr || found->state != ReceiverState::BootLoader) {
        return;  // other devices take output reports and say nothing
    }
    Receiver& receiver = *found;
    sim::SimulatedBootLoader& bootLoader = receiver.bootLoader;
    // The latency counts from the request's arrival, not from after the report of it.
    const Clock::time_point due = Clock::now() + receiver.options.answerLatency;
    // Byte 0 is the report ID; the packet follows.
    const std::span<const std::uint8_t> packet =
        report.size() > 1 ? std::span<const std::uint8_t>(report).subspan(1) : std::span<const std::uint8_t>{};
    std::vector<sim::Answer> answers = bootLoader.receive(packet);
    // Counts each report the boot loader gets, even one for which it keeps no request record.
    // applyWritePending works from this number.
    ++receiver.requestsReceived;
    if (!bootLoader.requests().empty()) {
        const sim::RequestRecord& request = bootLoader.requests().back();
        emit(JsonLine()
                 .field("event", "request")
                 .field("command", "0x" + hexDigits(request.command, 2))
                 .field("name", commandName(request.command))
                 .field("number", request.number)
                 .field("payloadLength", request.payloadLength)
                 .field("index", request.index)
                 .field("port", receiver.options.port));
        // The records are reported; a long run need not keep them.
        bootLoader.forgetRequests();
    }

    const std::optional<sim::Fault> fault = bootLoader.transportFault();
    if (fault) {
        emit(JsonLine()
                 .field("event", "fault")
                 .field("fault", sim::faultName(*fault))
                 .field("index", receiver.requestsReceived)
                 .field("port", receiver.options.port));
    }
    // Closing the socket is what makes the client's read fail. The connection is gone after the
    // erase, so the function returns at once; the answers are dropped and a run command has no
    // effect.
    if (fault == sim::Fault::ReadFails) {
        connections_.erase(connection.fd.get());
        return;
    }
    if (fault == sim::Fault::ZeroByteRead) {
        // The empty datagrams go in ahead of the real answers with the same due time, so the
        // client reads zero bytes zeroByteReadRun times before it gets the answer.
        for (int i = 0; i < options_.zeroByteReadRun; ++i) {
            connection.outgoing.push_back({due, {}});
        }
    }
    for (const sim::Answer& answer : answers) {
        connection.outgoing.push_back(
            {due, std::vector<std::uint8_t>(answer.report.begin(),
                                            answer.report.begin() + static_cast<std::ptrdiff_t>(answer.length))});
    }

    // The command is the first four bytes of the packet, little-endian, hence the length check
    // before reading them.
    if (packet.size() >= 4 && readLe32(packet.data()) == code(IspCommand::RunApplication)) {
        emit(JsonLine()
                 .field("event", "runApplication")
                 .field("length", bootLoader.writtenLength())
                 .field("sum", bootLoader.writtenSum())
                 .field("complete", bootLoader.imageComplete())
                 .field("port", receiver.options.port));
        // A repeated run command replaces the step still waiting, so the receiver leaves only
        // once, counted from the latest command.
        cancelScheduled(receiver);
        scheduled_.push_back({Clock::now() + receiver.options.reenumerationDelay, Step::LeaveBootLoader, &receiver});
    }
    flush(connection);
}

// Sends the due answers in queue order. One that is not due holds back those behind it, even if
// their time has come. May erase the connection, on a send error or once a closing reply is out.
void Emulator::flush(Connection& connection) {
    const Clock::time_point now = Clock::now();
    // An entry is popped only after it was sent, so a full socket buffer loses nothing. An empty
    // entry goes out as a zero-length datagram, for which send returns 0, not an error.
    while (!connection.outgoing.empty() && connection.outgoing.front().due <= now) {
        const std::vector<std::uint8_t>& bytes = connection.outgoing.front().bytes;
        const ssize_t sent = ::send(connection.fd.get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                return;  // the updater is not reading; POLLOUT tells when to go on
            }
            connections_.erase(connection.fd.get());
            return;
        }
        connection.outgoing.pop_front();
    }
    if (connection.outgoing.empty() && connection.closeWhenSent) {
        connections_.erase(connection.fd.get());
    }
}

void Emulator::send(Connection& connection, std::string_view text, bool thenClose) {
    connection.outgoing.push_back({Clock::now(), std::vector<std::uint8_t>(text.begin(), text.end())});
    connection.closeWhenSent = thenClose;
    flush(connection);
}

void Emulator::notify(DeviceNotice notice) {
    emit(JsonLine().field("event", "notice").field("notice", noticeText(notice)));
    // The watchers are collected first because send may erase one from connections_, which would
    // break a loop running over that map. Each send can erase only its own connection, so the
    // other pointers stay good.
    std::vector<Connection*> watchers;
    for (const auto& [fd, connection] : connections_) {
        if (connection->role == Role::Watcher) {
            watchers.push_back(connection.get());
        }
    }
    for (Connection* watcher : watchers) {
        send(*watcher, noticeText(notice));
    }
}

// Erasing a connection closes its socket, which is how a client learns that the device it had open
// is gone. Watchers and unanswered requests are left alone.
void Emulator::closeHandlesOf(const std::string& path) {
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (it->second->role == Role::Handle && it->second->path == path) {
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
}

void Emulator::plugReceiver(Receiver& receiver, ReceiverState mode) {
    // Makes a plug command work in any state: a receiver already there is first seen to leave,
    // with its own event and notice, and a waiting re-enumeration step is cancelled.
    unplugReceiver(receiver);
    setReceiver(receiver, mode);
    emit(JsonLine()
             .field("event", "plugged")
             .field("mode", stateName(mode))
             .field("path", receiver.interface.path)
             .field("port", receiver.options.port));
    // The notice comes last, so that a client which lists the devices on hearing it already finds
    // the new path.
    notify(DeviceNotice::ArrivalHid);
}

// Puts the receiver in place without event or notice, which the constructor relies on. Each call
// gives a fresh path while the port stays: a lone receiver may be emu/receiver-1 in the boot
// loader and emu/receiver-2 afterwards, so clients must look it up again.
void Emulator::setReceiver(Receiver& receiver, ReceiverState mode) {
    receiver.state = mode;
    receiver.interface = Interface{};
    receiver.interface.path = receiverPath(++receiverGeneration_);
    receiver.interface.port = receiver.options.port;
    receiver.interface.accessDenied = receiver.options.accessDenied;
    receiver.interface.attributes =
        mode == ReceiverState::BootLoader
            ? HidAttributes{static_cast<std::uint16_t>(kBootLoaderVendorId),
                            static_cast<std::uint16_t>(kBootLoaderProductId), kVersionNumber}
            : HidAttributes{static_cast<std::uint16_t>(kNormalModeVendorId),
                            static_cast<std::uint16_t>(kNormalModeProductId), kVersionNumber};
}

void Emulator::unplugReceiver(Receiver& receiver) {
    // Cancelled before the state is checked: a receiver between leaving and coming back is already
    // Unplugged, and an unplug command must still stop its arrival.
    cancelScheduled(receiver);
    if (receiver.state == ReceiverState::Unplugged) {
        return;
    }
    // The state changes before the handles are closed and the notice is sent, so the receiver is
    // already missing from the next list.
    receiver.state = ReceiverState::Unplugged;
    closeHandlesOf(receiver.interface.path);
    emit(JsonLine()
             .field("event", "unplugged")
             .field("path", receiver.interface.path)
             .field("port", receiver.options.port));
    notify(DeviceNotice::RemovalHid);
}

void Emulator::cancelScheduled(const Receiver& receiver) {
    std::erase_if(scheduled_, [&](const Scheduled& step) { return step.receiver == &receiver; });
}

void Emulator::plugUnrelated() {
    // Numbers are not given out again after an unplug, so each path stays unique within a run.
    // Number 2 becomes emu/hid-2 with product ID 0x0003.
    const int number = nextUnrelated_++;
    Interface interface;
    interface.path = unrelatedPath(number);
    interface.port = "other-" + std::to_string(number);
    interface.attributes = {kUnrelatedVendorId, static_cast<std::uint16_t>(kUnrelatedFirstProductId + number),
                            kVersionNumber};
    interface.exclusive = options_.exclusiveInterfaces.count(number) != 0;
    interface.attributeless = options_.attributelessInterfaces.count(number) != 0;
    unrelated_.push_back(std::move(interface));
}

// Removes the device plugged in last. Its path is needed for the handles and the event, so it is
// popped only after those, but before the notice, which may make clients list again.
void Emulator::unplugUnrelated() {
    if (unrelated_.empty()) {
        return;
    }
    closeHandlesOf(unrelated_.back().path);
    emit(JsonLine()
             .field("event", "unplugged")
             .field("path", unrelated_.back().path)
             .field("port", unrelated_.back().port));
    unrelated_.pop_back();
    notify(DeviceNotice::RemovalHid);
}

void Emulator::runScheduled() {
    const Clock::time_point now = Clock::now();
    // The search starts afresh after each step, because plugging and unplugging change scheduled_
    // and no iterator into it would survive. All steps are measured against the one time taken at
    // the start.
    for (;;) {
        const auto due =
            std::find_if(scheduled_.begin(), scheduled_.end(), [&](const Scheduled& s) { return s.at <= now; });
        if (due == scheduled_.end()) {
            return;
        }
        // Copied, because the entry is erased before the step runs.
        const Scheduled step = *due;
        scheduled_.erase(due);
        Receiver& receiver = *step.receiver;
        switch (step.step) {
        case Step::LeaveBootLoader: {
            // A partly written application does not come up: the receiver is gone.
            const bool comesBack = receiver.bootLoader.imageComplete();
            // Unplugging cancels all of this receiver's steps, so the arrival may only be
            // scheduled after it.
            unplugReceiver(receiver);
            if (comesBack) {
                // An application that does not start falls back into the boot loader.
                const Step arrival = receiver.options.applicationStarts ? Step::ArriveNormal : Step::ArriveBootLoader;
                scheduled_.push_back({now + options_.reenumerationGap, arrival, &receiver});
            }
            break;
        }
        case Step::ArriveNormal: plugReceiver(receiver, ReceiverState::Normal); break;
        case Step::ArriveBootLoader: plugReceiver(receiver, ReceiverState::BootLoader); break;
        }
    }
}

void Emulator::armFault(Receiver& receiver, sim::ArmedFault fault) {
    // A write that is never taken must be played before its request is read,
    // so the emulator keeps it; the others belong to the boot loader.
    if (fault.fault == sim::Fault::WritePending) {
        receiver.writePendingFaults.push_back(fault);
    } else {
        receiver.bootLoader.arm(fault);
    }
}

// Stops reading from one open handle of a boot loader whose next request is the armed one. For
// index 3 that is when two requests have been received. Without an open handle the fault stays
// armed; an index already passed no longer matches.
void Emulator::applyWritePending() {
    for (const auto& receiver : receivers_) {
        const std::uint32_t next = receiver->requestsReceived + 1;
        std::vector<sim::ArmedFault>& faults = receiver->writePendingFaults;
        const auto armed = std::find_if(faults.begin(), faults.end(),
                                        [&](const sim::ArmedFault& fault) { return fault.requestIndex == next; });
        if (armed == faults.end() || receiver->state != ReceiverState::BootLoader) {
            continue;
        }
        for (const auto& [fd, connection] : connections_) {
            if (connection->role == Role::Handle && connection->path == receiver->interface.path &&
                !connection->stoppedReading) {
                connection->stoppedReading = true;
                emit(JsonLine()
                         .field("event", "fault")
                         .field("fault", sim::faultName(sim::Fault::WritePending))
                         .field("index", next)
                         .field("port", receiver->options.port));
                // The erase makes the iterator invalid, so the loop must end here. It also makes
                // one fault stop one handle only.
                faults.erase(armed);
                break;
            }
        }
    }
}

// Returns whether the command descriptor should still be polled: false at the end of input or on a
// read error, true when there is just nothing more to read for now.
bool Emulator::handleCommandInput(int fd) {
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count == 0) {
            return false;  // end of input: keep running without commands
        }
        if (count < 0) {
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
        commandText_.append(buffer.data(), static_cast<std::size_t>(count));
        std::size_t end;
        // Only complete lines are run; the rest waits in commandText_ for the next read. After
        // "plug hid" with its newline and then "unpl", the first is run and "unpl" is kept.
        while ((end = commandText_.find('\n')) != std::string::npos) {
            const std::string line = commandText_.substr(0, end);
            commandText_.erase(0, end + 1);
            handleCommand(line);
        }
    }
}

void Emulator::handleCommand(const std::string& line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string::npos) break;
        const std::size_t end = line.find_first_of(" \t\r", start);
        // For the last word end is npos: substr cuts the huge length to the end of the line, and
        // the loop stops because at is then past it.
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    if (words.empty()) {
        return;
    }
    const auto is = [&](std::initializer_list<const char*> expected) {
        if (words.size() != expected.size()) return false;
        std::size_t i = 0;
        for (const char* word : expected) {
            if (words[i++] != word) return false;
        }
        return true;
    };

    // "plug PORT normal", "unplug PORT", "fault PORT NAME INDEX": the port is
    // taken out, and the rest read as the command for the first receiver.
    Receiver* receiver = receivers_.front().get();
    const bool plugsAReceiver =
        words.size() == 3 && words[0] == "plug" && (words[2] == "bootloader" || words[2] == "normal");
    // The word counts keep the forms with a port apart from those without. For the two-word unplug
    // the count does not help, so isValidPort has to reject "receiver", "hid" and "other", or they
    // would be looked up as ports.
    const bool namesPort =
        words.size() >= 2 && isValidPort(words[1]) &&
        (plugsAReceiver || (words[0] == "unplug" && words.size() == 2) || (words[0] == "fault" && words.size() == 4));
    if (namesPort) {
        receiver = receiverOn(words[1]);
        if (receiver == nullptr) {
            emit(JsonLine().field("event", "error").field("message", "no receiver on port " + words[1] + ": " + line));
            return;
        }
        words.erase(words.begin() + 1);
    }
    const auto isCount = [](const std::string& word) {
        // At most nine digits, so the largest value is 999999999: stoul cannot throw and the
        // result fits 32 bits. Zero is refused because requests are counted from 1.
        const bool digits = !word.empty() && word.size() < 10 &&
                            std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
        return digits && std::stoul(word) > 0;
    };

    if (is({"quit"})) {
        quit_ = true;
    } else if (is({"plug", "bootloader"})) {
        plugReceiver(*receiver, ReceiverState::BootLoader);
    } else if (is({"plug", "normal"})) {
        plugReceiver(*receiver, ReceiverState::Normal);
    } else if (is({"unplug"}) || is({"unplug", "receiver"})) {
        unplugReceiver(*receiver);
    } else if (is({"plug", "hid"})) {
        plugUnrelated();
        // plugUnrelated reports nothing itself, as the constructor uses it too, so the event and
        // the notice are made here.
        emit(JsonLine()
                 .field("event", "plugged")
                 .field("mode", "hid")
                 .field("path", unrelated_.back().path)
                 .field("port", unrelated_.back().port));
        notify(DeviceNotice::ArrivalHid);
    } else if (is({"unplug", "hid"})) {
        unplugUnrelated();
    } else if (is({"plug", "other"})) {
        // Only a notice goes out and no list changes, so watchers can be tried with a message that
        // concerns none of the listed devices.
        notify(DeviceNotice::ArrivalOther);
    } else if (is({"unplug", "other"})) {
        notify(DeviceNotice::RemovalOther);
    } else if (words.size() == 3 && words[0] == "fault" && sim::faultFromName(words[1]) && isCount(words[2])) {
        armFault(*receiver, {*sim::faultFromName(words[1]), static_cast<std::uint32_t>(std::stoul(words[2]))});
    } else {
        // A bad command is reported as an event with its text and changes nothing else; the
        // emulator goes on.
        std::string message = "unknown command: ";
        message += line;
        emit(JsonLine().field("event", "error").field("message", message));
    }
}

}  // namespace updater::emulator
