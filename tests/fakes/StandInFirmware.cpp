#include "StandInFirmware.h"

#include "host/Host.h"
#include "image/FirmwareCheck.h"
#include "image/FirmwareImage.h"

#include <memory>
#include <stdexcept>

namespace updater {

std::uint16_t standInFirmwareChecksum() {
    static const std::uint16_t checksum = [] {
        struct NoEvents final : MessagePump {
            void processMessages() override {}
        } pump;
        const auto image = std::make_unique<FirmwareImage>();
        const auto summary = checkFirmwareImage(standInFirmwareLines(), *image, pump);
        // A throw leaves the static uninitialised, so the next call checks again.
        if (!summary) throw std::logic_error("the stand-in's text fails the image checks");
        return summary->sum;
    }();
    return checksum;
}

}  // namespace updater
