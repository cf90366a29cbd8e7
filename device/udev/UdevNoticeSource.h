#pragma once
// Device notices on Linux: a udev monitor of the hidraw subsystem. An added
// hidraw node is the arrival of a HID interface, a removed one its removal.
// Registration is construction; withdrawal is destruction.

#include "device/DeviceNotices.h"

#include <memory>
#include <optional>
#include <string_view>

struct udev;
struct udev_monitor;

namespace updater {

// The notice for a udev action on a hidraw node; nullopt for actions that
// neither add nor remove one ("change", "bind", ...).
std::optional<DeviceNotice> hidrawNotice(std::string_view action);

class UdevNoticeSource final : public DeviceNoticeSource {
public:
    UdevNoticeSource();
    ~UdevNoticeSource() override;

    UdevNoticeSource(const UdevNoticeSource&) = delete;
    UdevNoticeSource& operator=(const UdevNoticeSource&) = delete;

    int fileDescriptor() const override;
    std::vector<DeviceNotice> drain() override;

private:
    struct UdevUnref {
        void operator()(udev* context) const;
    };
    struct MonitorUnref {
        void operator()(udev_monitor* monitor) const;
    };

    std::unique_ptr<udev, UdevUnref> udev_;
    std::unique_ptr<udev_monitor, MonitorUnref> monitor_;
};

}  // namespace updater
