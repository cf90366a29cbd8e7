// Arbitrary text, split into lines, through the Intel HEX loader and the
// checks every image passes before it is written.

#include "host/Host.h"
#include "image/FirmwareCheck.h"
#include "image/FirmwareImage.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

class NoMessages final : public updater::MessagePump {
public:
    void processMessages() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto image = std::make_unique<updater::FirmwareImage>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> lines;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = text.find('\n', from);
        lines.push_back(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
        if (end == std::string_view::npos) {
            break;
        }
        from = end + 1;
    }

    NoMessages pump;
    image->length = 0;
    const bool loaded = updater::loadApplicationImage(*image, lines, pump);
    // A loaded image always fits the buffer it claims.
    if (loaded && image->length > updater::imageCapacity) {
        std::abort();
    }
    // An image that passes the checks is one the loader takes, not empty,
    // within the flash, and its sum is that of the bytes it holds.
    const auto summary = updater::checkFirmwareImage(lines, *image, pump);
    if (summary) {
        if (!loaded || image->length == 0 || summary->length != image->length ||
            std::uint64_t{image->startAddress} + image->length > updater::kFlashLimit ||
            summary->sum != updater::imageSum(*image)) {
            std::abort();
        }
    }
    return 0;
}
