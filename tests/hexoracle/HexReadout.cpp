// hex-readout FILE: what this project's loader makes of an Intel HEX file,
// with every check a firmware file passes (no signature asked for), for the
// comparison with another reader (hex_oracle_test.py). Prints one line:
//   taken START LENGTH HEXBYTES    (START and LENGTH in decimal)
//   refused REASON
// and exits 0 either way; 2 on a usage error.

#include "host/Host.h"
#include "image/FirmwareFile.h"
#include "image/FirmwareImage.h"

#include <cstdio>
#include <memory>
#include <span>

namespace {

struct NoEvents final : updater::MessagePump {
    void processMessages() override {}
};

}  // namespace

int main(int argc, char** argv) {
    constexpr int kUsage = 2;
    if (argc != 2) {
        std::fprintf(stderr, "usage: hex-readout FILE\n");
        return kUsage;
    }
    auto image = std::make_unique<updater::FirmwareImage>();
    NoEvents pump;
    const updater::FirmwareCheckResult checked =
        updater::checkFirmwareFile(argv[1], std::span<const updater::FirmwareKey>{}, *image, pump);
    if (!checked.firmware) {
        std::printf("refused %s\n", checked.error.c_str());
        return 0;
    }
    std::printf("taken %u %u ", static_cast<unsigned>(image->startAddress), static_cast<unsigned>(image->length));
    for (const std::uint8_t byte : updater::imageBytes(*image)) {
        std::printf("%02x", byte);
    }
    std::printf("\n");
    return 0;
}
