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

}  // namespace updater
