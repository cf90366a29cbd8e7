#include "UdevNoticeSource.h"

#include <libudev.h>

#include <algorithm>
#include <array>
#include <string>

namespace updater {

namespace {

struct DeviceUnref {
    void operator()(udev_device* device) const { udev_device_unref(device); }
};

constexpr std::string_view kHidSubsystem = "hidraw";
// Storage volumes and serial ports: their removals reach the window as the
// removal of another kind of device, which it answers as it answers any
// removal, by looking for the receiver again.
constexpr std::array<std::string_view, 2> kOtherSubsystems = {"block", "tty"};

bool isOtherSubsystem(std::string_view subsystem) {
    return std::find(kOtherSubsystems.begin(), kOtherSubsystems.end(), subsystem) != kOtherSubsystems.end();
}

}  // namespace

std::optional<DeviceNotice> udevNotice(std::string_view subsystem, std::string_view action) {
    const bool hid = subsystem == kHidSubsystem;
    if (!hid && !isOtherSubsystem(subsystem)) {
        return std::nullopt;
    }
    if (action == "add") {
        return hid ? DeviceNotice::ArrivalHid : DeviceNotice::ArrivalOther;
    }
    if (action == "remove") {
        return hid ? DeviceNotice::RemovalHid : DeviceNotice::RemovalOther;
    }
    return std::nullopt;
}

void UdevNoticeSource::UdevUnref::operator()(udev* context) const { udev_unref(context); }
void UdevNoticeSource::MonitorUnref::operator()(udev_monitor* monitor) const { udev_monitor_unref(monitor); }

UdevNoticeSource::UdevNoticeSource() : udev_(udev_new()) {
    if (!udev_) {
        return;
    }
    // Events as udev announces them once it has set up the node (and its
    // access rights), not the kernel's earlier ones.
    std::unique_ptr<udev_monitor, MonitorUnref> monitor(udev_monitor_new_from_netlink(udev_.get(), "udev"));
    if (!monitor) {
        return;
    }
    const auto watch = [&monitor](std::string_view subsystem) {
        return udev_monitor_filter_add_match_subsystem_devtype(monitor.get(), std::string(subsystem).c_str(),
                                                               nullptr) >= 0;
    };
    if (!watch(kHidSubsystem) || !std::all_of(kOtherSubsystems.begin(), kOtherSubsystems.end(), watch) ||
        udev_monitor_enable_receiving(monitor.get()) < 0) {
        return;
    }
    monitor_ = std::move(monitor);
}

UdevNoticeSource::~UdevNoticeSource() = default;

int UdevNoticeSource::fileDescriptor() const {
    // The monitor's socket is non-blocking.
    return monitor_ ? udev_monitor_get_fd(monitor_.get()) : -1;
}

std::vector<DeviceNotice> UdevNoticeSource::drain() {
    std::vector<DeviceNotice> notices;
    if (!monitor_) {
        return notices;
    }
    for (std::size_t received = 0; received < kMaxNoticesPerDrain; ++received) {
        const std::unique_ptr<udev_device, DeviceUnref> device{udev_monitor_receive_device(monitor_.get())};
        if (!device) {
            break;
        }
        const char* subsystem = udev_device_get_subsystem(device.get());
        const char* action = udev_device_get_action(device.get());
        if (subsystem == nullptr || action == nullptr) {
            continue;
        }
        if (const auto notice = udevNotice(subsystem, action)) {
            notices.push_back(*notice);
        }
    }
    return mergedNotices(notices);
}

}  // namespace updater
