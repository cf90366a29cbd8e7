#include "WindowTestSupport.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

namespace updater::test {

NoticeFeed::NoticeFeed() {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2");
    }
    readEnd = ends[0];
    writeEnd = ends[1];
}

NoticeFeed::~NoticeFeed() {
    close(readEnd);
    close(writeEnd);
}

void NoticeFeed::send(DeviceNotice notice) {
    if (withdrawn) {
        return;  // nobody listens any more
    }
    waiting.push_back(notice);
    const char wake = 1;
    (void)!write(writeEnd, &wake, 1);
}

std::vector<DeviceNotice> NoticeFeed::take() {
    char sink[64];
    while (read(readEnd, sink, sizeof sink) > 0) {
    }
    std::vector<DeviceNotice> taken(waiting.begin(), waiting.end());
    waiting.clear();
    return taken;
}

namespace {

class FeedSource final : public DeviceNoticeSource {
public:
    explicit FeedSource(std::shared_ptr<NoticeFeed> feed) : feed_(std::move(feed)) { feed_->registered = true; }
    ~FeedSource() override { feed_->withdrawn = true; }
    int fileDescriptor() const override { return feed_->readEnd; }
    std::vector<DeviceNotice> drain() override { return feed_->take(); }

private:
    std::shared_ptr<NoticeFeed> feed_;
};

}  // namespace

std::unique_ptr<DeviceNoticeSource> registerOn(const std::shared_ptr<NoticeFeed>& feed) {
    return std::make_unique<FeedSource>(feed);
}

WindowHarness::WindowHarness(sim::Settings settings)
    : simulated(std::make_shared<sim::SimulatedBootLoader>(settings)), bus(simulated) {}

WindowHarness::~WindowHarness() {
    form_.reset();
    processEvents();
}

UpdaterWindow& WindowHarness::build() {
    WindowServices services{bus, [feed = notices] { return registerOn(feed); }, clock, log};
    services.firmware.lines = standInFirmwareLines();
    services.firmware.expectedChecksum = expectedChecksum;
    // The simulated boot loader's device ID is no build's business: only a
    // test that names IDs has the run check them.
    services.firmware.deviceIds = deviceIds.value_or(std::vector<std::uint32_t>{});
    services.firmwareFile = firmwareFile;
    services.offeredFiles = offeredFiles;
    services.emulatorSocket = emulatorSocket;
    services.udevRuleDirectories = udevRuleDirectories;
    services.prompts = prompts;
    services.makeTimer = [this](QObject&, std::function<void()> onTick) {
        auto engine = std::make_unique<ManualTimerEngine>(std::move(onTick));
        engines_.push_back(engine.get());
        return engine;
    };
    form_ = std::make_unique<UpdaterWindow>(WindowRecords{link, target, *image}, std::move(services));
    QObject::connect(form_->progressBar, &QProgressBar::valueChanged, [this](int value) {
        positions.push_back(value);
    });
    return *form_;
}

void WindowHarness::processEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

std::vector<Picture> WindowHarness::shownPictures(std::optional<PictureKind> kind) const {
    std::vector<Picture> shown;
    for (const PicturePlace& place : kPictures) {
        if (!form_->picture(place.picture)->isHidden() && (!kind || place.kind == *kind)) {
            shown.push_back(place.picture);
        }
    }
    return shown;
}

std::vector<Picture> WindowHarness::shownScreens() const { return shownPictures(PictureKind::Screen); }

std::vector<Picture> WindowHarness::shownCaptions() const { return shownPictures(PictureKind::Caption); }

}  // namespace updater::test
