#pragma once
// The host services that the update run asks of the window, on Qt.

#include "host/Host.h"
#include "host/SystemClock.h"

#include <QLoggingCategory>

class QProgressBar;

namespace updater {

// One logging category per area, all off by default; switch them on with
// QT_LOGGING_RULES="receiver.*.debug=true" to diagnose a failure in the field.
Q_DECLARE_LOGGING_CATEGORY(protocolLog)
Q_DECLARE_LOGGING_CATEGORY(imageLog)
Q_DECLARE_LOGGING_CATEGORY(deviceLog)
Q_DECLARE_LOGGING_CATEGORY(updateLog)

// Lets the window handle every event waiting for it: timer ticks, repaints,
// device notices, clicks and the close box.
class QtMessagePump final : public MessagePump {
public:
    void processMessages() override;
};

// The window's progress bar as the update run sees it. Positions outside the
// bar's range are clamped to it.
class QtProgressBar final : public ProgressBar {
public:
    explicit QtProgressBar(QProgressBar& bar) : bar_(bar) {}
    int position() const override;
    void setPosition(int position) override;

private:
    QProgressBar& bar_;
};

// The log, into the receiver.* logging categories.
class QtLog final : public Log {
public:
    void write(LogArea area, std::string_view message) override;
};

}  // namespace updater
