#pragma once
// The real HID bus on Windows: the HID interfaces listed through SetupDi,
// each with the IDs of its hardware IDs and the port of its USB device, none
// of them opened; a receiver opened for overlapped I/O and checked (its
// attributes, its report sizes) before anything is written to it; claims
// made of a named kernel object.

#include "device/HidBus.h"
#include "host/Host.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace updater {

// The most HID interfaces a listing reads: enough for any machine, and a
// bound on a set that would not end.
inline constexpr DWORD kMostInterfacesListed = 1024;

class WindowsHidBus final : public HidBus {
public:
    // Device errors go to `log`, which must outlive the bus and its handles.
    explicit WindowsHidBus(Log& log) : log_(log) {}

    // Opened shared for reading and writing; nullptr (logged) when it cannot
    // be opened or is not a receiver's kind of interface.
    std::unique_ptr<HidHandle> open(const std::string& path) override;
    // The present HID interfaces on USB, each once: the IDs from the
    // interface's hardware IDs, so that nothing is opened to learn them; an
    // interface on another bus (Bluetooth, I2C) is left out.
    std::optional<std::vector<HidInterfaceInfo>> describe() override;
    // Makes the named object of the path's claim (DeviceNames.h): Busy when
    // it exists already, in this session or another. The device's share
    // mode alone would not do: wine does not enforce it.
    ClaimAttempt claim(const std::string& path) override;
    // The claim, then the device opened for this process alone (where
    // Windows enforces it, another program that holds it makes it Busy)
    // and checked.
    NodeOpening openClaimed(const std::string& path) override;

private:
    struct Opened;
    Opened openDevice(const std::string& path, DWORD shareMode);

    Log& log_;
};

}  // namespace updater
