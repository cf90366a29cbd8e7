#pragma once
// The run's progress on its way to the host: positions and acknowledged
// bytes passed on at most once every kProgressInterval, so that an exchange
// wakes no other thread (the window's, the reader of the command line's
// lines) for a change no eye can follow. The first of each kind passes at
// once, and so does the last of the bytes (all of them acknowledged); what is
// held back passes with the next update that is due, or at the run's end
// (flush). Once bytes are told, positions wait for the next bytes due.

#include "host/Host.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace updater {

inline constexpr std::chrono::milliseconds kProgressInterval{50};

class CoalescedProgress final : public ProgressBar {
public:
    // Both must outlive this. Nothing is passed on before begin().
    CoalescedProgress(ProgressBar& host, Clock& clock, std::chrono::milliseconds interval = kProgressInterval);

    // A new run: the position starts from the host's, and its first update
    // of each kind passes at once.
    void begin();
    // The latest position, passed on or not.
    int position() const override { return position_; }
    void setPosition(int position) override;
    void bytesAcknowledged(std::uint32_t acknowledged, std::uint32_t total) override;
    // Passes on what is held back: where the run stopped is then known to the host.
    void flush();

private:
    struct Bytes {
        std::uint32_t acknowledged = 0;
        std::uint32_t total = 0;
    };
    // Passes on everything held back when the interval since the last pass
    // has run, or `now` says so.
    void passIfDue(bool now);

    ProgressBar& host_;
    Clock& clock_;
    std::uint32_t intervalMs_;
    int position_ = 0;
    std::optional<int> heldPosition_;
    std::optional<Bytes> heldBytes_;
    bool positionPassed_ = false;
    bool bytesPassed_ = false;
    std::uint32_t lastPass_ = 0;
};

}  // namespace updater
