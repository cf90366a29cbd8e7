#include "UdevNoticeSource.h"

#include <libudev.h>

namespace updater {

namespace {

struct DeviceUnref {
    void operator()(udev_device* device) const { udev_device_unref(device); }
};

}  // namespace

std::optional<DeviceNotice> hidrawNotice(std::string_view action) {
    if (action == "add") {
        return DeviceNotice::ArrivalHid;
    }
    if (action == "remove") {
        return DeviceNotice::RemovalHid;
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
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor.get(), "hidraw", nullptr) < 0 ||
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
    while (const std::unique_ptr<udev_device, DeviceUnref> device{udev_monitor_receive_device(monitor_.get())}) {
        const char* action = udev_device_get_action(device.get());
        if (const auto notice = action != nullptr ? hidrawNotice(action) : std::nullopt) {
            notices.push_back(*notice);
        }
    }
    return notices;
}

}  // namespace updater
