#include "cli/Commands.h"

#include "CliText.h"
#include "ReceiverUpdate.h"
#include "host/SystemClock.h"
#include "image/FirmwareFile.h"
#include "translations/Translations.h"
#include "translations/VerdictText.h"
#include "update/ReturnMatch.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <optional>
#include <set>
#include <system_error>

namespace updater::cli {

namespace {

// One look at the bus, split by mode. An interface that is neither a boot loader nor a receiver in
// normal mode is in neither list.
struct Receivers {
    std::vector<HidInterfaceInfo> bootLoader;
    std::vector<HidInterfaceInfo> normal;
};

// An empty optional means that the bus could not be listed; a Receivers with two empty lists means
// that it was listed and held none. Callers must keep these apart: the first ends an update
// command, the second can still lead to waiting with --watch.
std::optional<Receivers> presentReceivers(HidBus& bus) {
    const std::optional<std::vector<HidInterfaceInfo>> present = bus.describe();
    if (!present) {
        return std::nullopt;
    }
    Receivers receivers;
    for (const HidInterfaceInfo& info : *present) {
        if (isBootLoaderInterface(info)) {
            receivers.bootLoader.push_back(info);
        } else if (isNormalModeInterface(info)) {
            receivers.normal.push_back(info);
        }
    }
    return receivers;
}

ReceiverName nameOf(const HidInterfaceInfo& info) { return {info.path, info.port}; }

std::string noBusMessage() {
    return text(
        CliText::tr("the HID devices cannot be listed; check that this system has hidraw devices "
                    "(or that the receiver emulator is running)"));
}

// --watch without device notices looks for receivers this often.
constexpr std::chrono::milliseconds kWatchRescanInterval{1000};

// Each name starts with its own line break, so the result can be appended directly to a message
// that ends in a colon.
std::string listing(const std::vector<HidInterfaceInfo>& receivers) {
    std::string names;
    for (const HidInterfaceInfo& info : receivers) {
        names += "\n  " + info.path + (info.port.empty() ? "" : "  (" + info.port + ")");
    }
    return names;
}

}  // namespace

namespace {

// Whose diagnostics the listing's log passes on (--verbose).
class ListingHost final : public RunHost {
public:
    void identifying(const std::string& path, const std::string& port) override { receiver = {path, port}; }
    ReceiverName receiver;
};

}  // namespace

int listReceivers(const CommandLine& commandLine, CommandServices& services) {
    SystemClock clock;
    ListingHost host;
    ReceiverLog log(services.output, host.receiver, commandLine.verbose);
    ReceiverService service(services.devices.bus, clock, log);
    const std::optional<Listing> listing = service.list(host);
    if (!listing) {
        services.output.error(Reason::NoReceiver, noBusMessage());
        return exitStatusOf(Reason::NoReceiver);
    }
    for (const ListedReceiver& listed : listing->receivers) {
        if (listed.access == Identification::OtherDevice) {
            services.output.note(listed.problem);  // which node held what
        }
        services.output.listed(listed);
    }
    if (listing->receivers.empty()) {
        services.output.note(text(CliText::tr("No receiver is plugged in.")));
    }
    if (listing->access) {
        services.output.note(text(accessAdviceText(*listing->access)));
    }
    return combinedExitStatus(listing->verdicts, false);
}

namespace {

// The update of every receiver chosen, and in --watch of those that arrive.
class UpdateSession {
public:
    UpdateSession(const CommandLine& commandLine, CommandServices& services, FirmwareSource firmware)
        : commandLine_(commandLine),
          services_(services),
          context_{services.devices.bus,
                   services.devices.registerNotices,
                   firmware,
                   services.output,
                   stop_,
                   portless_,
                   commandLine.verbose,
                   services.returnWait,
                   commandLine.watch,
                   &finished_,
                   services.history,
                   services.startThread,
                   commandLine.dryRun} {}

    int run(const std::vector<HidInterfaceInfo>& chosen) {
        for (const HidInterfaceInfo& info : chosen) {
            start(info);
        }
        std::unique_ptr<DeviceNoticeSource> notices;
        if (commandLine_.watch && services_.devices.registerNotices) {
            notices = services_.devices.registerNotices();
            // A receiver that arrived between the first look and the
            // registration has sent its notice already.
            takeArrivals();
            services_.output.note(
                text(CliText::tr("Waiting for receivers in boot-loader mode (hold the reset button "
                                 "while you plug one in). Ctrl-C to stop.")));
        }
        // --watch without device notices (no udev monitor, an emulator that
        // refused WATCH): receivers are looked for on a timer instead.
        bool rescanning = false;
        const auto rescanFromNowOn = [&] {
            if (commandLine_.watch && !rescanning) {
                rescanning = true;
                services_.output.note(
                    text(CliText::tr("No device notices come here; looking for receivers every "
                                     "second instead.")));
            }
        };
        if (noticeWaitable(notices.get()).isNothing()) {
            rescanFromNowOn();
        }
        bool interrupted = false;
        for (;;) {
            reap();
            startQueued();
            tallyIfChanged();
            if (updates_.empty() && (!commandLine_.watch || !stop_.takingReceivers())) {
                break;
            }
            const Waitable waits[3] = {services_.stopRequests.waitable(), finished_.waitable(),
                                       noticeWaitable(notices.get())};
            const bool rescanDue = rescanning && stop_.takingReceivers();
            const std::vector<bool> ready =
                waitForAny(waits, rescanDue ? std::optional(kWatchRescanInterval) : std::nullopt);
            if (std::ranges::find(ready, true) == ready.end()) {
                // The time ran out (or a signal came that is not ours).
                if (rescanDue) {
                    takeArrivals();
                }
                continue;
            }
            if (ready[1]) {
                finished_.clear();
            }
            if (ready[0]) {
                const int requests = services_.stopRequests.take();
                for (int i = 0; i < requests; ++i) {
                    if (commandLine_.watch && stop_.takingReceivers()) {
                        stop_.stopTakingReceivers();
                        const auto underWay = static_cast<int>(updates_.size() + queued_.size());
                        services_.output.note(
                            underWay == 0
                                ? text(CliText::tr("Stopped; no update was under way."))
                                : text(CliText::tr("Taking no more receivers; the %n update(s) under way finish. "
                                                   "Ctrl-C again stops them.",
                                                   nullptr, underWay)));
                    } else if (!stop_.runsStopped()) {
                        stop_.stopRuns();
                        queued_.clear();  // not begun: nothing to stop, nothing to tell
                        interrupted = true;
                    }
                }
            }
            if (notices && ready[2]) {
                notices->drain();
                if (notices->ended()) {
                    rescanFromNowOn();
                }
                if (stop_.takingReceivers()) {
                    takeArrivals();
                }
            }
        }
        // A --watch that ended having updated nothing found no receiver.
        if (commandLine_.watch && verdicts_.empty() && !interrupted) {
            return exitStatusOf(Reason::NoReceiver);
        }
        return combinedExitStatus(verdicts_, interrupted);
    }

private:
    // Taken: updated now, or once a run under way has ended.
    void start(const HidInterfaceInfo& info) {
        handled_.insert(info.path);
        queued_.push_back(nameOf(info));
        startQueued();
    }

    // As many of the receivers waiting as the bound allows. One whose thread
    // cannot be had fails alone, and the others go on.
    void startQueued() {
        while (!queued_.empty() && updates_.size() < kMostUpdatesAtOnce) {
            ReceiverName receiver = std::move(queued_.front());
            queued_.pop_front();
            try {
                updates_.push_back(std::make_unique<ReceiverUpdate>(context_, receiver));
            } catch (const std::system_error& failure) {
                VerdictContext context;
                context.unexpected = failure.what();
                const Verdict verdict{Reason::CannotStart,
                                      text(verdictText(verdictWords(Reason::CannotStart, context)))};
                services_.output.result(receiver, verdict);
                tell(verdict, receiver);
            }
        }
    }

    // --watch: every receiver in boot-loader mode not taken yet. A path
    // that is gone is forgotten, so the next receiver given it is taken. A
    // port with an update under way is left to that update, which judges
    // what comes back on it; a port whose receiver came back in boot-loader
    // mode is passed over until no receiver is on it: written again, it
    // would only fail the same way.
    void takeArrivals() {
        const std::optional<Receivers> receivers = presentReceivers(services_.devices.bus);
        // A failed listing must not pass for an empty bus: that would forget the handled paths and
        // the ports passed over, and receivers still plugged in would be flashed again.
        if (!receivers) {
            return;
        }
        // Boot-loader paths only, so a path that now belongs to a receiver in normal mode is
        // forgotten as well, once no update runs on it.
        std::set<std::string> present;
        for (const HidInterfaceInfo& info : receivers->bootLoader) {
            present.insert(info.path);
        }
        // Both modes count here, since a port is only free when no receiver of either kind is on
        // it.
        std::set<std::string> occupiedPorts;
        for (const std::vector<HidInterfaceInfo>* mode : {&receivers->bootLoader, &receivers->normal}) {
            for (const HidInterfaceInfo& info : *mode) {
                occupiedPorts.insert(info.port);
            }
        }
        // Forgetting comes before choosing, so that a path or port freed since the last look can
        // be used in this same pass. A path that vanishes while its update runs is kept.
        std::erase_if(handled_, [&](const std::string& path) { return !present.contains(path) && !running(path); });
        std::erase_if(portsUntilUnplugged_, [&](const std::string& port) { return !occupiedPorts.contains(port); });
        for (const HidInterfaceInfo& info : receivers->bootLoader) {
            // The port catches what the path cannot: a receiver that failed on port "1-2" may
            // return under a new path, which handled_ does not know. Receivers without a known
            // port are judged by path alone, as an empty port would lump them all together.
            // start() adds to updates_ at once, so a second interface on the same port in this
            // listing is passed over too.
            const bool portPassedOver =
                !info.port.empty() && (portsUntilUnplugged_.contains(info.port) || updatingOnPort(info.port));
            if (!handled_.contains(info.path) && !portPassedOver) {
                start(info);
            }
        }
    }

    bool running(const std::string& path) const {
        return std::ranges::any_of(updates_, [&](const auto& update) { return update->receiver().path == path; }) ||
               std::ranges::any_of(queued_, [&](const ReceiverName& receiver) { return receiver.path == path; });
    }
    bool updatingOnPort(const std::string& port) const {
        return std::ranges::any_of(updates_, [&](const auto& update) { return update->receiver().port == port; }) ||
               std::ranges::any_of(queued_, [&](const ReceiverName& receiver) { return receiver.port == port; });
    }

    // A verdict into the tally.
    void tell(const Verdict& verdict, const ReceiverName& receiver) {
        verdicts_.push_back(verdict.reason);
        if (verdict.reason == Reason::BackInBootLoader || verdict.reason == Reason::WouldUpdate) {
            portsUntilUnplugged_.insert(receiver.port);  // told once, not flashed (or checked) again
        }
        (verdict.ok() ? updated_ : failed_) += 1;
    }

    // --watch: the tally once the verdicts have changed it (once for all
    // that came together).
    void tallyIfChanged() {
        if (commandLine_.watch && verdicts_.size() != verdictsTallied_) {
            verdictsTallied_ = verdicts_.size();
            services_.output.tally(updated_, failed_, commandLine_.dryRun);
        }
    }

    void reap() {
        for (auto it = updates_.begin(); it != updates_.end();) {
            if (!(*it)->finished()) {
                ++it;
                continue;
            }
            (*it)->join();
            tell((*it)->verdict(), (*it)->receiver());
            it = updates_.erase(it);
        }
    }

    const CommandLine& commandLine_;
    CommandServices& services_;
    StopState stop_;
    PortlessReturns portless_;
    WakeEvent finished_;
    UpdateContext context_;
    std::list<std::unique_ptr<ReceiverUpdate>> updates_;
    // Taken, waiting for a run under way to end.
    std::deque<ReceiverName> queued_;
    std::set<std::string> handled_;
    // Ports whose receiver came back in boot-loader mode, until it is unplugged.
    std::set<std::string> portsUntilUnplugged_;
    std::vector<Reason> verdicts_;
    int updated_ = 0;
    int failed_ = 0;
    std::size_t verdictsTallied_ = 0;
};

}  // namespace

int updateReceivers(const CommandLine& commandLine, CommandServices& services) {
    Output& output = services.output;
    // Every way the command ends before a receiver is updated: its reason,
    // and the exit status the verdict table gives it.
    const auto endWith = [&output](Reason reason, const std::string& message) {
        output.error(reason, message);
        return exitStatusOf(reason);
    };
    const FirmwareCheckResult checked =
        commandLine.firmwareFile ? checkFirmware(*commandLine.firmwareFile) : checkBuiltInFirmware();
    if (!checked.firmware) {
        return endWith(checked.refusal.badSignature ? Reason::BadSignature : Reason::BadFirmware,
                       text(CliText::tr("%1; nothing was written").arg(firmwareRefusalText(checked))));
    }
    output.firmware(*checked.firmware);

    const std::optional<Receivers> receivers = presentReceivers(services.devices.bus);
    if (!receivers) {
        return endWith(Reason::NoReceiver, noBusMessage());
    }
    std::vector<HidInterfaceInfo> chosen;
    if (commandLine.devicePath) {
        const auto found = std::ranges::find(receivers->bootLoader, *commandLine.devicePath, &HidInterfaceInfo::path);
        if (found == receivers->bootLoader.end()) {
            const bool normal = std::ranges::find(receivers->normal, *commandLine.devicePath,
                                                  &HidInterfaceInfo::path) != receivers->normal.end();
            return endWith(Reason::NoReceiver,
                           normal ? text(CliText::tr("the receiver at %1 is in normal mode: unplug it, hold its reset "
                                                     "button and plug it in again")
                                             .arg(qs(*commandLine.devicePath)))
                                  : text(CliText::tr("there is no receiver in boot-loader mode at %1; see "
                                                     "receiver-updater-cli list")
                                             .arg(qs(*commandLine.devicePath))));
        }
        chosen.push_back(*found);
    } else if (commandLine.all) {
        chosen = receivers->bootLoader;
    } else if (receivers->bootLoader.size() > 1) {
        return endWith(Reason::SeveralReceivers,
                       text(CliText::tr("%1 receivers are in boot-loader mode; name one with --device PATH, or update "
                                        "them all with --all:")
                                .arg(receivers->bootLoader.size())) +
                           listing(receivers->bootLoader));
    } else {
        chosen = receivers->bootLoader;
    }
    if (chosen.empty() && !commandLine.watch) {
        return endWith(Reason::NoReceiver,
                       receivers->normal.empty()
                           ? text(CliText::tr("no receiver in boot-loader mode: hold the receiver's reset button "
                                              "while you plug it in"))
                           : text(CliText::tr("no receiver in boot-loader mode; the receivers present are in normal "
                                              "mode: unplug one, hold its reset button and plug it in again")));
    }
    FirmwareSource firmware = firmwareSourceOf(*checked.firmware, commandLine.deviceIds);
    std::optional<UpdateSession> session;
    try {
        session.emplace(commandLine, services, std::move(firmware));
    } catch (const std::system_error& failure) {
        // Before any receiver is opened: a session that could not be stopped
        // or could not learn of its runs' ends is not begun.
        return endWith(Reason::CannotStart, text(CliText::tr("%1; nothing was written").arg(qs(failure.what()))));
    }
    return session->run(chosen);
}

}  // namespace updater::cli
