#include "ui/QtHost.h"

#include <QCoreApplication>
#include <QProgressBar>

#include <algorithm>
#include <thread>

namespace updater {

void QtMessagePump::processMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

int QtProgressBar::position() const { return bar_.value(); }

void QtProgressBar::setPosition(int position) {
    bar_.setValue(std::clamp(position, bar_.minimum(), bar_.maximum()));
}

std::uint32_t SystemClock::tickCount() {
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

void SystemClock::sleep(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

}  // namespace updater
