#pragma once
// The host services that the protocol asks of the window, on Qt.

#include "protocol/Host.h"
#include "protocol/SystemClock.h"

class QProgressBar;

namespace updater {

// Lets the window handle every event waiting for it: timer ticks, repaints,
// device notices, clicks and the close box.
class QtMessagePump final : public MessagePump {
public:
    void processMessages() override;
};

// ProgressBar1 as the protocol sees it. Positions outside the bar's range are
// clamped to it, as the class library's progress bar does.
class QtProgressBar final : public ProgressBar {
public:
    explicit QtProgressBar(QProgressBar& bar) : bar_(bar) {}
    int position() const override;
    void setPosition(int position) override;

private:
    QProgressBar& bar_;
};

}  // namespace updater
