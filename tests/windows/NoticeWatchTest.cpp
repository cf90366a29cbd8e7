// The window's watch on device notices under Windows: a notice source that
// hands out an event, as device/windows' does, wakes the event loop when
// the event is set from another thread, and a source that can deliver
// nothing is not watched.
#include "ui/NoticeWatch.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTimer>

#include <windows.h>

#include <chrono>
#include <thread>

namespace updater {
namespace {

constexpr int kLoopLimitMs = 5000;

class EventSource final : public DeviceNoticeSource {
public:
    EventSource() : event_(::CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~EventSource() override { ::CloseHandle(event_); }
    int fileDescriptor() const override { return -1; }
    void* waitObject() const override { return event_; }
    std::vector<DeviceNotice> drain() override {
        ::ResetEvent(event_);
        return {DeviceNotice::ArrivalHid};
    }
    HANDLE event() const { return event_; }

private:
    HANDLE event_;
};

class SilentSource final : public DeviceNoticeSource {
public:
    int fileDescriptor() const override { return -1; }
    std::vector<DeviceNotice> drain() override { return {}; }
};

TEST(NoticeWatch, AnEventSetOnAnotherThreadWakesTheLoop) {
    int argc = 1;
    char name[] = "notice_watch_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    EventSource source;
    int woken = 0;
    const auto watch = watchNotices(source, [&] {
        ++woken;
        source.drain();
        QCoreApplication::quit();
    });
    ASSERT_NE(watch, nullptr);
    QTimer::singleShot(kLoopLimitMs, &application, [] { QCoreApplication::exit(1); });
    std::jthread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::SetEvent(source.event());
    });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "no wake-up within " << kLoopLimitMs << " ms";
    EXPECT_EQ(woken, 1);
}

TEST(NoticeWatch, ASourceThatDeliversNothingIsNotWatched) {
    const SilentSource source;
    EXPECT_EQ(watchNotices(source, [] {}), nullptr);
}

}  // namespace
}  // namespace updater
