// Arbitrary text, split into lines, through the Intel HEX loader.

#include "image/FirmwareImage.h"
#include "host/Host.h"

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
    return 0;
}
