// windows-hid-probe: the Windows backend (device/windows) driven one step at
// a time, under wine in the guest, against uhid-receiver's receivers, for the
// checks of tests/guest/WindowsTest.cpp. Each step prints lines of
// tab-separated words:
//   list                       interface PATH VID PID PORT  (each listed interface)
//   open PATH                  opening STATUS DETAIL, then attributes VID PID
//   hold PATH MS               opening STATUS DETAIL; holds the claim MS ms
//   exchange PATH              opening ..., then answer COUNT FIRST-BYTES-HEX
//   until-gone PATH            opening ..., requests until the device is gone:
//                              gone AFTER-MS (from the last request written)
//   notices MS                 registered yes|no, then notice KIND for each
//                              notice that comes within MS ms
// The exit status is 0 when the step did what it says, 1 otherwise.

#include "WindowsHidBus.h"
#include "WindowsNoticeSource.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace updater;
using Clock = std::chrono::steady_clock;

// Upper bound on one waitWrite; when it runs out, request() returns Pending, which the steps count
// as failure.
constexpr std::chrono::milliseconds kWriteWait{1000};
constexpr std::chrono::milliseconds kAnswerWait{5000};
constexpr std::uint8_t kGetVersion = 0xA6;

// Sends log messages to standard error, so that standard output carries only the steps'
// tab-separated lines.
class StandardErrorLog final : public Log {
public:
    void write(LogArea, std::string_view message) override { std::cerr << "log\t" << message << "\n"; }
};

std::string hex4(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value);
    return text;
}

const char* statusName(ClaimStatus status) {
    switch (status) {
    case ClaimStatus::Claimed: return "claimed";
    case ClaimStatus::Busy: return "busy";
    case ClaimStatus::NoAccess: return "no-access";
    case ClaimStatus::Gone: return "gone";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return "?";
}

const char* noticeName(DeviceNotice notice) {
    switch (notice) {
    case DeviceNotice::ArrivalHid: return "arrival-hid";
    case DeviceNotice::ArrivalOther: return "arrival-other";
    case DeviceNotice::RemovalHid: return "removal-hid";
    case DeviceNotice::RemovalOther: return "removal-other";
    }
    return "?";
}

// Prints the opening line even when the claim failed, so the status is seen before run() gives up
// for want of a handle. A failed attribute query only leaves out the attributes line. The returned
// NodeOpening holds the handle, so the caller must keep it for as long as it uses the device.
NodeOpening opened(WindowsHidBus& bus, const std::string& path) {
    NodeOpening opening = bus.openClaimed(path);
    std::cout << "opening\t" << statusName(opening.status) << "\t" << opening.detail << std::endl;
    if (opening.handle) {
        if (const auto attributes = opening.handle->queryAttributes()) {
            std::cout << "attributes\t" << hex4(attributes->vendorId) << "\t" << hex4(attributes->productId) << "\t"
                      << opening.handle->port() << std::endl;
        }
    }
    return opening;
}

// One GetVersion request numbered `number`, written and waited for.
IoStatus request(HidHandle& handle, std::uint32_t number) {
    std::array<std::uint8_t, kReportSize> report{};
    report[1] = kGetVersion;
    // Least significant byte first, in bytes 5 to 8: number 258 (0x102) gives 02 01 00 00.
    for (int i = 0; i < 4; ++i) report[5 + i] = static_cast<std::uint8_t>(number >> (8 * i));
    const IoStatus status = handle.startWrite(report);
    // Only a pending write is waited for; a status known at once, such as Gone, goes back
    // unchanged.
    if (status == IoStatus::Pending) {
        return handle.waitWrite(kWriteWait) ? IoStatus::Done : IoStatus::Pending;
    }
    return status;
}

// Like request(), waits only if the read is still pending, here for up to kAnswerWait.
IoResult answer(HidHandle& handle, std::span<std::uint8_t> into) {
    const IoResult started = handle.startRead(into);
    return started.status == IoStatus::Pending ? handle.waitRead(kAnswerWait) : started;
}

// Returns the exit status of one step. A missing argument makes at() throw and a malformed number
// makes stoi throw; both end in main's handler with status 2.
int run(const std::vector<std::string>& arguments) {
    StandardErrorLog log;
    WindowsHidBus bus(log);
    const std::string& step = arguments.at(0);
    if (step == "list") {
        const auto present = bus.describe();
        // No value means the listing failed; an empty list prints nothing and still returns 0.
        if (!present) return 1;
        for (const HidInterfaceInfo& info : *present) {
            std::cout << "interface\t" << info.path << "\t" << hex4(info.vendorId) << "\t" << hex4(info.productId)
                      << "\t" << info.port << std::endl;
        }
        return 0;
    }
    if (step == "notices") {
        WindowsNoticeSource source;
        std::cout << "registered\t" << (source.waitObject() != nullptr ? "yes" : "no") << std::endl;
        // The deadline is fixed once, so notices that arrive do not prolong the step.
        const auto deadline = Clock::now() + std::chrono::milliseconds(std::stoi(arguments.at(1)));
        while (source.waitObject() != nullptr && Clock::now() < deadline) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // The deadline can pass between the loop's test and the subtraction. Without the
            // clamp, -1 ms cast to DWORD would be 0xFFFFFFFF, which is INFINITE, and the wait
            // might never end.
            if (::WaitForSingleObject(source.waitObject(), static_cast<DWORD>(std::max<long long>(left.count(), 0))) ==
                WAIT_OBJECT_0) {
                // One wake-up may stand for several notices, so whatever drain() returns is
                // printed.
                for (const DeviceNotice notice : source.drain())
                    std::cout << "notice\t" << noticeName(notice) << std::endl;
            }
        }
        // Hearing no notice is still success; only a source without a wait object fails.
        return source.waitObject() != nullptr ? 0 : 1;
    }
    const std::string& path = arguments.at(1);
    // Stays in scope until run() returns, so the hold step keeps its claim while it sleeps.
    NodeOpening opening = opened(bus, path);
    if (!opening.handle) return 1;
    HidHandle& handle = *opening.handle;
    if (step == "open") return 0;
    if (step == "hold") {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(arguments.at(2))));
        return 0;
    }
    std::array<std::uint8_t, kReportSize> buffer{};
    if (step == "exchange") {
        if (request(handle, 1) != IoStatus::Done) return 1;
        const IoResult read = answer(handle, buffer);
        std::cout << "answer\t" << read.count << "\t";
        // Nine bytes reach through index 8, where the request's number ends; a shorter answer
        // prints only the bytes it has.
        for (std::size_t i = 0; i < 9 && i < read.count; ++i) std::printf("%02X", buffer[i]);
        std::cout << std::endl;
        return read.status == IoStatus::Done && read.count == kReportSize ? 0 : 1;
    }
    if (step == "until-gone") {
        // Bounded, so a device that never goes away ends the step with status 1 after 99,999
        // answered requests.
        for (std::uint32_t number = 1; number < 100000; ++number) {
            const auto written = Clock::now();
            const IoStatus sent = request(handle, number);
            // A write that did not finish passes its status on as the read's, so a device found
            // gone while writing or while reading takes the same branch below.
            const IoResult read = sent == IoStatus::Done ? answer(handle, buffer) : IoResult{sent, 0};
            if (read.status == IoStatus::Gone) {
                // Counted from before the write began, so the time includes the last request's
                // write as well as the wait for its answer.
                const auto after = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - written);
                std::cout << "gone\t" << after.count() << "\t" << number << std::endl;
                return 0;
            }
            // A timeout lands here too, as Pending, and ends the step instead of trying again.
            if (read.status != IoStatus::Done) {
                std::cout << "failed\t" << static_cast<int>(read.status) << "\t" << number << std::endl;
                return 1;
            }
        }
        return 1;
    }
    // An unknown step name gets here only after its path was opened.
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::cerr << "usage: windows-hid-probe list | open PATH | hold PATH MS | exchange PATH | until-gone PATH | "
                     "notices MS\n";
        return 2;
    }
    try {
        // Status 1 is left to a step that failed; bad usage and exceptions give 2.
        return run(arguments);
    } catch (const std::exception& error) {
        std::cerr << "windows-hid-probe: " << error.what() << "\n";
        return 2;
    }
}
