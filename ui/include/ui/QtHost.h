#pragma once
// The host services that the update run asks of the window, on Qt Core.

#include "host/Host.h"
#include "host/SystemClock.h"

#include <QLoggingCategory>

namespace updater {

// One logging category per area, all off by default; switch them on with
// QT_LOGGING_RULES="receiver.*.debug=true" to diagnose a failure in the field.
Q_DECLARE_LOGGING_CATEGORY(protocolLog)
Q_DECLARE_LOGGING_CATEGORY(imageLog)
Q_DECLARE_LOGGING_CATEGORY(deviceLog)
Q_DECLARE_LOGGING_CATEGORY(updateLog)

// The log, into the receiver.* logging categories.
class QtLog final : public Log {
public:
    void write(LogArea area, std::string_view message) override;
};

}  // namespace updater
