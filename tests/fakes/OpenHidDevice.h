#pragma once
// Finds and opens the first interface with given IDs on any HID bus: for the
// tests and benchmarks that want a receiver's handle without a run (the
// program's own search is openBootLoader, update/ReceiverSession.h).

#include "device/HidBus.h"

#include <cstdint>
#include <memory>
#include <string>

namespace updater {

// The first present HID interface, by its place in the bus's listing
// (describe(), at most kMaxEnumerationIndexes of it), whose IDs are both of
// these, opened; nullptr when there is none. Only interfaces whose listed IDs
// match are opened, so no other device is touched; one whose open fails, or
// whose opened attributes no longer carry the IDs (its node was given to
// another device meanwhile), is passed over and no handle of it stays open.
// Nothing is opened when the bus cannot list the interfaces with their IDs.
// When `openedPath` is given, it receives the path of the interface opened.
std::unique_ptr<HidHandle> openHidDevice(HidBus& bus, std::uint32_t vendorId, std::uint32_t productId,
                                         std::string* openedPath = nullptr);

}  // namespace updater
