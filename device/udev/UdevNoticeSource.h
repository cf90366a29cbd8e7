#pragma once
// Device notices on Linux: a udev monitor of the hidraw subsystem and of the
// subsystems of other kinds of devices (storage volumes, serial ports). An
// added hidraw node is the arrival of a HID interface, a removed one its
// removal; a removed block or tty device is the removal of another kind of
// device. Registration is construction; withdrawal is destruction.

#include "device/DeviceNotices.h"

#include <memory>
#include <optional>
#include <string_view>

struct udev;
struct udev_monitor;

namespace updater {

// The notice for a udev action on a device of the given subsystem; nullopt
// for actions that neither add nor remove one ("change", "bind", ...) and for
// subsystems that are not watched. The usb subsystem is not watched: each
// receiver's removal would come twice, once as its own hidraw removal.
std::optional<DeviceNotice> udevNotice(std::string_view subsystem, std::string_view action);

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
