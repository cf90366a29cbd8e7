// The virtual receiver as the kernel presents it: a hidraw node that takes
// 65-byte output reports and gives 64-byte input reports, and a receiver that
// leaves the bus after RunApplication and comes back only after a whole image.

#include "ReceiverProcess.h"
#include "UniqueFd.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <numeric>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace updater::guest {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kUpdateApplication = 0xA0;
constexpr std::uint32_t kGetVersion = 0xA6;
constexpr std::uint32_t kRunApplication = 0xAB;

class Hidraw {
public:
    explicit Hidraw(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {}
    bool isOpen() const { return fd_.valid(); }

    // Writes the packet behind the report ID 0, as the host does.
    bool write(const std::array<std::uint8_t, 64>& packet) {
        std::array<std::uint8_t, 65> report{};
        std::copy(packet.begin(), packet.end(), report.begin() + 1);
        return ::write(fd_.get(), report.data(), report.size()) == static_cast<ssize_t>(report.size());
    }
    // The bytes of one input report, or none when nothing comes in time.
    std::vector<std::uint8_t> read(std::chrono::milliseconds limit) {
        pollfd watch{fd_.get(), POLLIN, 0};
        if (::poll(&watch, 1, static_cast<int>(limit.count())) != 1) {
            return {};
        }
        std::array<std::uint8_t, 256> buffer{};
        const ssize_t got = ::read(fd_.get(), buffer.data(), buffer.size());
        return got > 0 ? std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + got) : std::vector<std::uint8_t>{};
    }

private:
    UniqueFd fd_;
};

void putLe32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

std::uint32_t le32(const std::uint8_t* at) {
    return at[0] | (at[1] << 8) | (at[2] << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

std::array<std::uint8_t, 64> request(std::uint32_t command, std::uint32_t number) {
    std::array<std::uint8_t, 64> packet{};
    putLe32(packet.data(), command);
    putLe32(packet.data() + 4, number);
    return packet;
}

std::uint16_t sum16(const std::array<std::uint8_t, 64>& packet) {
    return static_cast<std::uint16_t>(std::accumulate(packet.begin(), packet.end(), 0u));
}

std::string hidrawOf(ReceiverProcess& receiver, const std::string& mode) {
    for (const Report& device : receiver.devices()) {
        if (device.text("mode") == mode) {
            return device.text("path").value_or("");
        }
    }
    return {};
}

TEST(VirtualReceiver, AnswersAnOutputReportWithA64ByteInputReport) {
    ReceiverProcess receiver({"--unrelated", "2"});
    const std::string path = hidrawOf(receiver, "bootloader");
    ASSERT_FALSE(path.empty()) << receiver.transcript();
    Hidraw hidraw(path);
    ASSERT_TRUE(hidraw.isOpen()) << path;

    const auto packet = request(kGetVersion, 7);
    ASSERT_TRUE(hidraw.write(packet));
    const std::vector<std::uint8_t> answer = hidraw.read(5s);

    ASSERT_EQ(answer.size(), 64u) << receiver.transcript();
    EXPECT_EQ(answer[0] | (answer[1] << 8), sum16(packet));
    EXPECT_EQ(le32(answer.data() + 4), 8u);
    std::optional<Report> seen = receiver.waitFor("request");
    ASSERT_TRUE(seen);
    // The kernel hands the device the report ID ahead of the packet.
    EXPECT_EQ(seen->integer("reportSize"), 65);
    EXPECT_EQ(seen->text("command"), "0xa6");
}

struct ReplugCase {
    const char* name;
    std::uint32_t declaredLength;
    bool comesBack;
};

class ReceiverAfterRunApplication : public testing::TestWithParam<ReplugCase> {};

TEST_P(ReceiverAfterRunApplication, LeavesAndComesBackOnlyWithAWholeImage) {
    const ReplugCase& c = GetParam();
    // Long enough a delay that the node cannot have come back when it is looked at.
    ReceiverProcess receiver({"--replug-delay-ms", "1000"});
    const std::string bootLoaderPath = hidrawOf(receiver, "bootloader");
    ASSERT_FALSE(bootLoaderPath.empty()) << receiver.transcript();
    {
        Hidraw hidraw(bootLoaderPath);
        ASSERT_TRUE(hidraw.isOpen());
        // One first data packet carrying at most 48 image bytes.
        auto first = request(kUpdateApplication, 1);
        putLe32(first.data() + 8, 0);
        putLe32(first.data() + 12, c.declaredLength);
        for (std::size_t i = 16; i < 64; ++i) {
            first[i] = static_cast<std::uint8_t>(i);
        }
        ASSERT_TRUE(hidraw.write(first));
        ASSERT_EQ(hidraw.read(5s).size(), 64u) << receiver.transcript();
        ASSERT_TRUE(hidraw.write(request(kRunApplication, 3)));
        // RunApplication is never answered.
        EXPECT_TRUE(hidraw.read(300ms).empty());
    }
    std::optional<Report> run = receiver.waitFor("runApplication");
    ASSERT_TRUE(run) << receiver.transcript();
    EXPECT_EQ(run->boolean("complete"), c.comesBack);
    ASSERT_TRUE(receiver.waitFor("unplugged")) << receiver.transcript();
    EXPECT_FALSE(Hidraw(bootLoaderPath).isOpen()) << "the boot-loader receiver's node is still there";

    std::optional<Report> back = receiver.waitFor("plugged", "normal", c.comesBack ? 10s : 2000ms);
    ASSERT_EQ(back.has_value(), c.comesBack) << receiver.transcript();
    if (back) {
        EXPECT_EQ(back->text("vendorId"), "0x0c12");
        EXPECT_EQ(back->text("productId"), "0x1cf6");
        const std::string path = back->text("path").value_or("");
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Images, ReceiverAfterRunApplication,
                         testing::Values(ReplugCase{"WholeImage", 16, true}, ReplugCase{"ImageCutShort", 100, false}),
                         [](const testing::TestParamInfo<ReplugCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace updater::guest
