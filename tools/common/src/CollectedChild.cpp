/*
 * Gathers a child's output lines on one thread while other threads wait on them. The collector
 * appends each line under the mutex and wakes the waiters, which check their condition again. The
 * end of the output sets a flag that releases the waits and lets stop() join the thread.
 */
#include "toolcommon/CollectedChild.h"

#include <optional>

namespace updater::toolcommon {

CollectedChild::CollectedChild(const std::string& program, const std::vector<std::string>& arguments)
    : child_(program, arguments), collector_([this] { collectLines(); }) {}

CollectedChild::~CollectedChild() { stop(); }

void CollectedChild::stop() {
    child_.stop();
    // Its output ends with it; the collector has read the last line then.
    if (collector_.joinable()) {
        // A second stop(), as from the destructor, finds nothing left to join.
        collector_.join();
    }
}

void CollectedChild::collectLines() {
    for (;;) {
        // Read before locking, so that a silent child does not shut out the other threads.
        std::optional<std::string> line = child_.readLine(WaitClock::Duration::max());
        const std::lock_guard lock(mutex_);
        if (!line) {
            ended_ = true;
            changed_.notify_all();
            return;
        }
        if (watcher_) {
            watcher_(*line);
        }
        lines_.push_back(std::move(*line));
        changed_.notify_all();
    }
}

bool CollectedChild::waitUntil(std::chrono::milliseconds limit,
                               const std::function<bool(const std::vector<std::string>&)>& done) {
    std::unique_lock lock(mutex_);
    bool found = false;
    // Lines already collected are tried first, without waiting.
    changed_.wait_for(lock, limit, [&] {
        found = done(lines_);
        return found || ended_;
    });
    return found;
}

void CollectedChild::waitUntilQuiet(std::chrono::milliseconds quiet) {
    std::unique_lock lock(mutex_);
    for (;;) {
        const std::size_t seen = lines_.size();
        // Each new line restarts the time: with 100 ms of quiet and lines at 60 and 120 ms, this
        // returns at about 220.
        if (!changed_.wait_for(lock, quiet, [&] { return ended_ || lines_.size() != seen; }) || ended_) {
            return;
        }
    }
}

void CollectedChild::watchLines(std::function<void(const std::string&)> watcher) {
    const std::lock_guard lock(mutex_);
    watcher_ = std::move(watcher);
}

std::vector<std::string> CollectedChild::lines() const {
    const std::lock_guard lock(mutex_);
    return lines_;
}

std::size_t CollectedChild::lineCount() const {
    const std::lock_guard lock(mutex_);
    return lines_.size();
}

}  // namespace updater::toolcommon
