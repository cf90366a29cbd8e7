#pragma once
// The host services that the update run asks of the window, on Qt Core.

#include "host/Host.h"
#include "host/SystemClock.h"

#include <QEventLoop>
#include <QLoggingCategory>

namespace updater {

// One logging category per area, all off by default; switch them on with
// QT_LOGGING_RULES="receiver.*.debug=true" to diagnose a failure in the field.
Q_DECLARE_LOGGING_CATEGORY(protocolLog)
Q_DECLARE_LOGGING_CATEGORY(imageLog)
Q_DECLARE_LOGGING_CATEGORY(deviceLog)
Q_DECLARE_LOGGING_CATEGORY(updateLog)

// Lets the window handle the events waiting for it: by default every one
// (timer ticks, repaints, device notices, clicks, the close box); with
// QEventLoop::ExcludeUserInputEvents, user input and the window manager's
// close request stay queued for later.
class QtMessagePump final : public MessagePump {
public:
    explicit QtMessagePump(QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents) : flags_(flags) {}
    void processMessages() override;

private:
    QEventLoop::ProcessEventsFlags flags_;
};

// The log, into the receiver.* logging categories.
class QtLog final : public Log {
public:
    void write(LogArea area, std::string_view message) override;
};

}  // namespace updater
