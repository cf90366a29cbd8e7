#pragma once
// What the boot-loader protocol, the image loader and the update run ask of
// the program that hosts them: a clock, the stop token and its event, the
// progress position, and a log. The window and the command line supply the
// real ones; tests bring fakes, so that a 20-second time-out takes no real
// time.

#include "host/StopEvent.h"

#include <chrono>
#include <cstdint>
#include <string_view>

namespace updater {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since some fixed moment, in 32 bits that wrap.
    virtual std::uint32_t tickCount() = 0;
    // Pauses the calling thread.
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

// What the exchange asks of its host while it waits.
class MessagePump {
public:
    virtual ~MessagePump() = default;
    // Called where the run may let the host's own work go on (while the
    // image loads, after each acknowledged data packet, between the slices
    // of a wait). No host of this program has any: every run is on a
    // receiver thread of its own. It stays for the tests that act at those
    // points: the window's tests that run the receiver work in place (the
    // fault campaign, the screen reader's walk through a run, the answer
    // wait's count-down and the events held during it) have the window's
    // events handled here (tests/support/InPlaceWorker.h), and the
    // exchange's, programming's and image's unit tests count the calls or
    // act on one of them (tests/fakes/FakeHost.h). A hook in a test's own
    // HID handle could stand in only for the waits: the campaign plays its
    // events at the image's lines too, and those touch no handle.
    virtual void processMessages() = 0;
    // The stop token: true once the host wants the run under way to end (the
    // user's Ctrl-C, a closed terminal). Looked at before every request and
    // whenever a wait wakes; the exchange then ends as a failure at once, so
    // that nothing more is written and the application is not started. Only
    // the start of the application after a verified programming does not look
    // at it: cut short, it could not be told whether the receiver got it.
    virtual bool stopRequested() const { return false; }
    // What the host signals as stopRequested() turns true. An answer is then
    // awaited in one wait on the receiver and this event together; without
    // one (the default), in slices of kWaitSlice with a look at the token
    // between them.
    virtual StopEvent stopEvent() const { return {}; }
    // Told whenever an answer wait wakes without the answer: how long the
    // answer has been awaited so far, and how long it may be in all. A wait
    // that begins anew starts again from nearly 0.
    virtual void answerAwaited(std::chrono::milliseconds waited, std::chrono::milliseconds limit) {
        static_cast<void>(waited);
        static_cast<void>(limit);
    }
};

class ProgressBar {
public:
    virtual ~ProgressBar() = default;
    virtual int position() const = 0;
    virtual void setPosition(int position) = 0;
    // How many bytes of the image the boot loader has acknowledged, of how
    // many; told after each acknowledged data packet. Positions alone do not
    // say it: they also count the steps before and after the data.
    virtual void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) {
        static_cast<void>(acknowledged);
        static_cast<void>(total);
    }
};

// Where a message comes from, so that a host can switch each area's messages
// on and off on its own.
enum class LogArea { Protocol, Image, Device, Update };

// Diagnostics for whoever looks into a failure in the field. Messages say what
// failed and where (which command, which chunk, which node, which line); they
// are never shown to the user as they stand.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(LogArea area, std::string_view message) = 0;
};

// A pump that handles nothing: for work that must not let other handlers
// run in its middle, such as checking a file the user gives between runs.
class NullMessagePump final : public MessagePump {
public:
    void processMessages() override {}
};

// A log that drops everything.
class NullLog final : public Log {
public:
    void write(LogArea, std::string_view) override {}
};

}  // namespace updater
