#pragma once
// Device notices watched on the window's thread, as the platform signals
// them: a descriptor that becomes readable (Linux), or a kernel object that
// is signalled (Windows: the event of device/windows' notices). Qt's own
// notifiers do the waiting, so the window's event loop wakes for them and
// never polls.

#include "device/DeviceNotices.h"
#include "host/Wait.h"

#include <QObject>

#include <functional>
#include <memory>

namespace updater {

// Calls `ready` on the calling thread's event loop whenever `source` has
// notices waiting, for as long as the returned notifier lives; nullptr when
// the source can deliver none (its registration failed).
std::unique_ptr<QObject> watchNotices(const DeviceNoticeSource& source, std::function<void()> ready);

// Calls `ready` on the calling thread's event loop whenever `waitable` is
// ready (a descriptor readable, or an object signalled), for as long as the
// returned notifier lives; nullptr when it is nothing.
std::unique_ptr<QObject> watchReady(Waitable waitable, std::function<void()> ready);

}  // namespace updater
