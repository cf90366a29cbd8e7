#include "ui/UpdaterWindow.h"

#include "ui/UpdateButton.h"

#include "translations/Translations.h"
#include "update/ReceiverAccess.h"
#include "update/ReturnMatch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QSocketNotifier>
#include <QStyle>
#include <QUrl>

#include <algorithm>
#include <system_error>

namespace updater {

namespace {

constexpr std::int32_t kPlugInGuideFrames = 4;
constexpr std::int32_t kUpdatingFrames = 4;
constexpr std::int32_t kReplugGuideFrames = 2;
// Where the announcer lies: the band of the captions, from the top of the
// highest one (the success caption's) to the bottom of the window.
constexpr int kCaptionBandTop = kPictures[static_cast<std::size_t>(Picture::SuccessCaption)].top;
constexpr QRect kAnnouncementArea{0, kCaptionBandTop, kWindowWidth, kWindowHeight - kCaptionBandTop};
// The window's controls, where the pictures leave room for them (the
// catalogue, resources/pictures/catalogue.json). The Update button is as wide
// as this in English and grows to the right for a longer label
// (ui/UpdateButton.h).
constexpr QRect placeOf(const ControlPlace& place) { return {place.left, place.top, place.width, place.height}; }
constexpr QRect kUpdateButtonRect = placeOf(kUpdateButtonPlace);
constexpr QRect kProgressBarRect = placeOf(kProgressBarPlace);

QPixmap loadPicture(Picture which) {
    const bool doubleSize = qApp != nullptr && qApp->devicePixelRatio() > 1.0;
    QPixmap pixmap(QString::fromStdString(pictureResourcePath(which, doubleSize)));
    if (doubleSize) {
        pixmap.setDevicePixelRatio(2.0);
    }
    return pixmap;
}

QString objectNameOf(Picture which) {
    const std::string_view name = pictureName(which);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QIcon makeWindowIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        icon.addFile(QString::fromStdString(iconResourcePath(size)), QSize(size, size));
    }
    return icon;
}

}  // namespace

QString windowCaption(const QString& executablePath, bool emulated) {
    const QString caption = executableCaption(executablePath);
    return emulated ? QCoreApplication::translate("UpdaterWindow", "%1 (receiver emulator, no real receiver)")
                          .arg(caption)
                    : caption;
}

QString executableCaption(const QString& executablePath) {
    const QString fileName = QFileInfo(executablePath).fileName();
    const auto dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

std::array<QLabel*, kPictures.size()> UpdaterWindow::makePictures() {
    std::array<QLabel*, kPictures.size()> made{};
    // Created in paint order, so that later pictures lie above earlier ones.
    for (const PicturePlace& place : kPictures) {
        auto* label = new QLabel(this);
        label->setObjectName(objectNameOf(place.picture));
        label->setGeometry(place.left, place.top, place.width, place.height);
        label->setPixmap(loadPicture(place.picture));
        const AccessibleText text = AccessibleTexts::ofPicture(place.picture);
        label->setAccessibleName(text.name);
        label->setAccessibleDescription(text.description);
        made.at(static_cast<std::size_t>(place.picture)) = label;
    }
    return made;
}

WindowTimer UpdaterWindow::makeTimer(std::chrono::milliseconds interval, void (UpdaterWindow::*handler)()) {
    std::function<void()> onTick = [this, handler] { (this->*handler)(); };
    auto engine = services_.makeTimer ? services_.makeTimer(*this, std::move(onTick))
                                      : makeQtTimerEngine(*this, std::move(onTick));
    return WindowTimer(std::move(engine), interval);
}

// Every picture starts out visible; the button and the progress bar are made
// after the pictures so that they lie above them.
UpdaterWindow::UpdaterWindow(WindowRecords records, WindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      records_(records),
      services_(std::move(services)),
      pictures_(makePictures()),
      announcer(new Announcer(this)),
      updateButton(new QPushButton(AccessibleTexts::updateButton().name, this)),
      progressBar(new QProgressBar(this)),
      animationTimer(makeTimer(kUpdatingFrameInterval, &UpdaterWindow::showNextFrame)),
      presenceTimer(makeTimer(kPresenceRecheckDelay, &UpdaterWindow::onPresenceRecheck)),
      resultTimer(makeTimer(kResultDelay, &UpdaterWindow::onResultDue)),
      progress_(*progressBar),
      updateRun_({records_.link, records_.target, records_.image},
                 {services_.bus, services_.clock, pump_, progress_, services_.log}, services_.firmware) {
    // The run records itself, verdict included; the window words nothing of it.
    updateRun_.setHistory(services_.history);
    setObjectName(QStringLiteral("UpdaterWindow"));
    setFixedSize(kWindowWidth, kWindowHeight);
    setWindowIcon(makeWindowIcon());

    updateButton->setObjectName(QStringLiteral("updateButton"));
    // Enter starts the update too, as in a dialog; Space does by default.
    styleUpdateButton(*updateButton);
    updateButton->setGeometry(kUpdateButtonRect.left(), kUpdateButtonRect.top(), updateButtonWidth(*updateButton),
                              kUpdateButtonRect.height());
    updateButton->setAccessibleDescription(AccessibleTexts::updateButton().description);
    connect(updateButton, &QPushButton::clicked, this, [this] { onUpdateClicked(); });

    // Over the captions, where the screens put their words.
    announcer->setGeometry(kAnnouncementArea);

    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setGeometry(kProgressBarRect);
    progressBar->setRange(0, kProgressMaximum);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setAccessibleName(AccessibleTexts::progressBar().name);
    progressBar->setAccessibleDescription(AccessibleTexts::progressBar().description);

    // Qt widgets paint through a back buffer already: switching pictures
    // does not flicker.
    startDirectory_ = StartDirectory::openCurrent();
    progressBar->hide();
    setWindowTitle(windowCaption(QCoreApplication::applicationFilePath(), !services_.emulatorSocket.empty()));
    setAccessibleName(windowTitle());
    if (services_.registerNotices) {
        notices_ = services_.registerNotices();
    }
    if (notices_ && notices_->fileDescriptor() >= 0) {
        noticeNotifier_ = std::make_unique<QSocketNotifier>(notices_->fileDescriptor(), QSocketNotifier::Read);
        connect(noticeNotifier_.get(), &QSocketNotifier::activated, this, [this] { onNoticesReady(); });
    }
    offeredFiles_ = services_.offeredFiles;
    prompts_ = services_.prompts;
    if (!prompts_) {
        auto qtPrompts = std::make_shared<QtPrompts>();
        qtPrompts->setParent(this);
        prompts_ = std::move(qtPrompts);
    }
    if (services_.firmwareFile) {
        firmwareFile_ = services_.firmwareFile;
        offeredFiles_.push_back(offeredFile(firmwareFile_->file));
        updateRun_.setFirmware(firmwareSourceOf(*firmwareFile_));
    }
    setAcceptDrops(true);
    hideScreens();
    showPresence();
}

UpdaterWindow::~UpdaterWindow() {
    noticeNotifier_.reset();
    notices_.reset();
}

// ---- Screens, captions and animation ----

void UpdaterWindow::hideScreens() {
    for (const PicturePlace& place : kPictures) {
        if (place.kind == PictureKind::Screen) {
            picture(place.picture)->hide();
        }
    }
}

void UpdaterWindow::hideCaptions() {
    for (const PicturePlace& place : kPictures) {
        if (place.kind == PictureKind::Caption) {
            picture(place.picture)->hide();
        }
    }
}

void UpdaterWindow::showNextFrame() {
    if (pausing_) {
        return;  // the result stands still; a missed frame is not made up for
    }
    hideScreens();
    const auto frame = static_cast<std::size_t>(animation_.firstFrame) + static_cast<std::size_t>(animation_.frameIndex);
    if (frame < pictures_.size()) {
        pictures_.at(frame)->show();
    }
    animation_.frameIndex += 1;
    if (animation_.frameIndex >= animation_.frameCount) {
        animation_.frameIndex = 0;
    }
}

void UpdaterWindow::selectAnimation(Picture firstFrame, std::int32_t frameCount) {
    animation_ = {firstFrame, frameCount, 0};
}

void UpdaterWindow::announceScreen(Picture screen) {
    if (announcedScreen_ == screen) {
        return;  // a notice that changes nothing on the screen says nothing
    }
    announcedScreen_ = screen;
    announcer->announce(AccessibleTexts::ofPicture(screen));
}

// ---- Presence ----

void UpdaterWindow::showPresence() {
    records_.link.deviceHandle.assign(openHidDevice(services_.bus, kBootLoaderVendorId, kBootLoaderProductId));
    if (!records_.link.deviceHandle.isEmpty()) {
        bootLoaderPresent();
        return;
    }
    // Normal mode is read from the listing alone: nothing needs to open it.
    if (isHidDevicePresent(services_.bus, kNormalModeVendorId, kNormalModeProductId)) {
        normalModePresent();
        return;
    }
    nothingPresent();
}

void UpdaterWindow::bootLoaderPresent() {
    animationTimer.setEnabled(false);
    hideScreens();
    picture(Picture::Ready)->show();
    updateButton->setEnabled(true);
    updateButton->show();
    // Whenever "Update" stands, Enter or Space presses it.
    updateButton->setFocus();
    hideCaptions();
    picture(Picture::ReadyCaption)->show();
    announceScreen(Picture::Ready);
}

void UpdaterWindow::normalModePresent() {
    animationTimer.setEnabled(false);
    hideScreens();
    selectAnimation(Picture::ReplugGuide1, kReplugGuideFrames);
    animationTimer.setInterval(kReplugGuideFrameInterval);
    animationTimer.setEnabled(true);
    updateButton->setEnabled(false);
    updateButton->hide();
    hideCaptions();
    picture(Picture::ReplugGuide1)->show();
    announceScreen(Picture::ReplugGuide1);
}

// Neither stops the animation nor hides the screens: whatever stands stays
// until the first tick shows the plug-in guide.
void UpdaterWindow::nothingPresent() {
    selectAnimation(Picture::PlugInGuide1, kPlugInGuideFrames);
    animationTimer.setInterval(kPlugInGuideFrameInterval);
    animationTimer.setEnabled(true);
    updateButton->setEnabled(false);
    updateButton->hide();
    hideCaptions();
    announceScreen(Picture::PlugInGuide1);
    tellOfReceiverThatRefusesOpen();
}

namespace {

QString refusedOpenText(const AccessAdvice& advice) {
    const QString node = QString::fromStdString(advice.refused);
    const QString remedy =
        advice.installedRule
            ? QCoreApplication::translate("UpdaterWindow",
                                          "The receiver at %1 is plugged in, but this user may not open it. The "
                                          "udev rule that lets users open receivers is installed (%2): if you are "
                                          "logged in at this computer's seat, unplug the receiver and plug it in "
                                          "again.")
                  .arg(node, QString::fromStdString(advice.installedRule->string()))
            : QCoreApplication::translate("UpdaterWindow", "The receiver at %1 is plugged in, but this user may not open it. To let your user "
                             "open receivers without root, run these commands in a terminal, then unplug the "
                             "receiver and plug it in again:\n\n%2")
                  .arg(node, QString::fromStdString(advice.installCommands));
    return remedy + QStringLiteral("\n\n") +
           QCoreApplication::translate("UpdaterWindow",
                                       "Without a seat (a remote session, say), the rule lets in the members of the "
                                       "group %1: add your user with this command in a terminal, then log in "
                                       "again:\n\n%2")
               .arg(QString::fromStdString(advice.group), QString::fromStdString(advice.groupCommand));
}

}  // namespace

void UpdaterWindow::tellOfReceiverThatRefusesOpen() {
    const std::optional<std::vector<HidInterfaceInfo>> present = services_.bus.describe();
    if (!present) {
        return;
    }
    std::set<std::string> receivers;
    for (const HidInterfaceInfo& info : *present) {
        // A receiver in normal mode is never opened: its node's rights do not matter.
        if (isBootLoaderInterface(info)) {
            receivers.insert(info.path);
        }
    }
    std::erase_if(toldRefusingOpen_, [&](const std::string& path) { return !receivers.contains(path); });
    for (const std::string& path : receivers) {
        if (toldRefusingOpen_.insert(path).second) {
            prompts_->show(PromptKind::Warning,
                           refusedOpenText(accessAdviceFor(path, services_.udevRuleDirectories)));
            return;
        }
    }
}

void UpdaterWindow::onDeviceArrived() {
    if (holdBack(HeldEvent::Arrival)) {
        return;
    }
    if (!records_.link.deviceHandle.isEmpty()) {
        return;
    }
    showPresence();
}

void UpdaterWindow::onDeviceRemoved() {
    if (holdBack(HeldEvent::Removal)) {
        return;
    }
    if (resultPending_) {
        return;  // the receiver's own re-enumeration after a run is the result timer's business
    }
    if (!records_.link.deviceHandle.isEmpty()) {
        records_.link.deviceHandle.reset();
        showPresence();
        return;
    }
    if (isHidDevicePresent(services_.bus, kNormalModeVendorId, kNormalModeProductId)) {
        return;
    }
    if (openHidDevice(services_.bus, kBootLoaderVendorId, kBootLoaderProductId)) {
        return;
    }
    nothingPresent();
}

void UpdaterWindow::onPresenceRecheck() {
    if (holdBack(HeldEvent::PresenceTick)) {
        return;
    }
    animationTimer.setEnabled(false);
    hideScreens();
    records_.link.deviceHandle.reset();
    showPresence();
    presenceTimer.setEnabled(false);
}

void UpdaterWindow::onDeviceNotice(DeviceNotice notice) {
    switch (notice) {
        case DeviceNotice::ArrivalHid:
            onDeviceArrived();
            break;
        case DeviceNotice::ArrivalOther:
            break;
        case DeviceNotice::RemovalHid:
        case DeviceNotice::RemovalOther:
            onDeviceRemoved();
            break;
    }
}

void UpdaterWindow::onNoticesReady() {
    if (!notices_) {
        return;
    }
    for (DeviceNotice notice : notices_->drain()) {
        onDeviceNotice(notice);
    }
}

// ---- The update run ----

namespace {

// Held once, at its last place: each handler looks afresh at what is present,
// so a notice or tick that came again says nothing new, and a peer that sends
// notices without end cannot make the queue grow.
template <typename Event>
void holdOnce(std::vector<Event>& queue, Event event) {
    std::erase(queue, event);
    queue.push_back(event);
}

}  // namespace

bool UpdaterWindow::holdBack(HeldEvent event) {
    if (runInProgress_) {
        holdOnce(held_, event);
        return true;
    }
    if (pausing_) {
        holdOnce(heldInPause_, event);
        return true;
    }
    return false;
}

void UpdaterWindow::onUpdateClicked() {
    if (runInProgress_ || closed_) {
        return;  // a run never starts inside a run
    }
    runInProgress_ = true;
    try {
        runUpdate();
    } catch (...) {
        // The run has already left the receiver in boot-loader mode; the
        // window shows a failure in due course and says what happened.
        lastOutcome_ = UpdateOutcome::ProgrammingFailed;
        resultPending_ = true;
        resultTimer.setEnabled(true);
        endRun();
        throw;
    }
    endRun();
}

void UpdaterWindow::receiverOpened() {
    // Shown only now that the run has set its first position: a run that
    // makes no exchange (no receiver, no access, busy, the stand-in refused
    // before the connect) never shows an earlier run's last one.
    progressBar->show();
    updateButton->setEnabled(false);
    updateButton->hide();
    selectAnimation(Picture::Updating1, kUpdatingFrames);
    animationTimer.setEnabled(true);
}

void UpdaterWindow::runUpdate() {
    // A new run replaces the result that an earlier run may still have
    // pending: its result timer starts afresh when this run ends.
    presenceTimer.setEnabled(false);
    resultTimer.setEnabled(false);

    resultPending_ = false;
    hideCaptions();
    picture(Picture::UpdatingCaption)->show();
    progressBar->hide();
    announceScreen(Picture::Updating1);

    const UpdateOutcome outcome = updateRun_.run(*this);

    lastOutcome_ = outcome;
    resultPending_ = true;
    if (outcome == UpdateOutcome::StandInRefused) {
        prompts_->show(PromptKind::Warning,
                       QCoreApplication::translate(
                           "UpdaterWindow",
                           "Nothing was written: this is the demonstration image, which is never written to a real "
                           "receiver. Drop the receiver's firmware file (.hex) on the window, or start "
                           "receiver-updater with --firmware FILE.hex."));
    }
    if (outcome == UpdateOutcome::WrongDeviceId) {
        prompts_->show(PromptKind::Warning,
                       QCoreApplication::translate("UpdaterWindow",
                                                   "Nothing was written: this is not the receiver this firmware is "
                                                   "for (device ID %1, expected %2).")
                           .arg(QString::fromStdString(deviceIdText(records_.target.deviceId)),
                                QString::fromStdString(deviceIdsText(updateRun_.firmware().deviceIds))));
    }
    if (outcome == UpdateOutcome::NoAccess) {
        toldRefusingOpen_.insert(updateRun_.openedPath());
        prompts_->show(PromptKind::Warning,
                       refusedOpenText(accessAdviceFor(updateRun_.openedPath(), services_.udevRuleDirectories)));
    }
    if (outcome == UpdateOutcome::ReceiverBusy) {
        prompts_->show(PromptKind::Warning,
                       QCoreApplication::translate("UpdaterWindow", "Nothing was written: another program is updating this receiver (%1). Wait until it has "
                          "finished, then press Update again.")
                           .arg(QString::fromStdString(updateRun_.accessProblem())));
    }
    if (outcome == UpdateOutcome::NoReceiver || outcome == UpdateOutcome::NoAccess) {
        resultTimer.setEnabled(true);
        return;
    }
    repaint();
    resultTimer.setEnabled(true);
}

void UpdaterWindow::endRun() {
    runInProgress_ = false;
    // Ticks held during a run belong to an earlier run's result, which this
    // run has replaced: its own result comes with the result timer's next tick.
    handleHeld(held_, TicksHeld::Spent);
}

void UpdaterWindow::handleHeld(std::vector<HeldEvent>& queue, TicksHeld ticks) {
    std::vector<HeldEvent> held;
    held.swap(queue);
    for (HeldEvent event : held) {
        switch (event) {
            case HeldEvent::Arrival:
                onDeviceArrived();
                break;
            case HeldEvent::Removal:
                onDeviceRemoved();
                break;
            case HeldEvent::PresenceTick:
                if (ticks == TicksHeld::PresenceStillDue) {
                    onPresenceRecheck();
                }
                break;
            case HeldEvent::ResultTick:
                break;  // a result timer that has stopped since: its tick is spent
        }
    }
    if (closeRequested_) {
        close();
    }
}

void UpdaterWindow::onResultDue() {
    if (holdBack(HeldEvent::ResultTick)) {
        return;
    }
    // The slot is empty only when no run has left it released since the
    // last look at what is present: then there is nothing to judge.
    if (!records_.link.deviceHandle.isEmpty()) {
        resultPending_ = false;
        const bool succeeded = screenOf(updateRun_.verdictOnReturn(lastOutcome_)) == VerdictScreen::Success;
        animationTimer.setEnabled(false);
        hideScreens();
        picture(succeeded ? Picture::Success : Picture::Failure)->show();
        presenceTimer.setEnabled(true);
        hideCaptions();
        picture(succeeded ? Picture::SuccessCaption : Picture::FailureCaption)->show();
        announceScreen(succeeded ? Picture::Success : Picture::Failure);
    }
    progressBar->hide();
    repaint();
    pauseOnResult();
}

// The result stays up for kResultPause. The window keeps painting and
// answering the desktop; device notices and ticks wait and are handled
// afterwards in the order they came; user input and the window manager's
// close request stay queued meanwhile.
void UpdaterWindow::pauseOnResult() {
    pausing_ = true;
    waitKeepingAlive(services_.clock, paintOnlyPump_, kResultPause);
    pausing_ = false;
    resultTimer.setEnabled(false);
    handleHeld(heldInPause_, TicksHeld::PresenceStillDue);
}

// ---- Firmware files the user gives ----

namespace {

QString takenText(const CheckedFirmware& firmware) {
    // One arg() for all four: a "%2" in the file's name stays as it is.
    return QCoreApplication::translate("UpdaterWindow",
                                       "The next update writes this firmware file:\n\n%1\n\n%2 bytes from address "
                                       "0x%3, checksum 0x%4.")
        .arg(QString::fromStdString(firmware.name()), QLocale().toString(firmware.summary.length),
             QString::number(firmware.summary.startAddress, 16).toUpper().rightJustified(8, QLatin1Char('0')),
             QString::number(firmware.expectedChecksum, 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

}  // namespace

std::optional<std::filesystem::path> UpdaterWindow::droppedFirmwareFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return std::nullopt;
    }
    const QUrl url = data->urls().front();
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(QStringLiteral(".hex"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    return std::filesystem::path(url.toLocalFile().toStdString());
}

bool UpdaterWindow::takeFirmwareFile(const std::filesystem::path& file) {
    if (runInProgress_ || closed_) {
        return false;  // the image of a run under way is never swapped
    }
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // Offered, so never deleted, even when it is refused below.
    offeredFiles_.push_back(offeredFile(file));
    // The image record is free between runs; the next run loads it afresh.
    // Nothing else is handled meanwhile (a click on "Update" would load the
    // same record): a file of a whole flash checks in milliseconds.
    NullMessagePump noEvents;
    FirmwareCheckResult checked = checkFirmwareFile(error ? file : absolute, records_.image, noEvents);
    if (!checked.firmware) {
        services_.log.write(LogArea::Image, checked.error);
        prompts_->show(PromptKind::Warning,
                       QCoreApplication::translate("UpdaterWindow",
                                                   "This file cannot be written; the firmware stays as it was.\n\n%1")
                           .arg(firmwareRefusalText(checked)));
        return false;
    }
    firmwareFile_ = std::move(checked.firmware);
    updateRun_.setFirmware(firmwareSourceOf(*firmwareFile_));
    confirmFirmwareFile();
    return true;
}

void UpdaterWindow::confirmFirmwareFile() {
    if (firmwareFile_) {
        prompts_->show(PromptKind::Information, takenText(*firmwareFile_));
    }
}

void UpdaterWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!runInProgress_ && !closed_ && droppedFirmwareFile(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void UpdaterWindow::dropEvent(QDropEvent* event) {
    const std::optional<std::filesystem::path> file = droppedFirmwareFile(event->mimeData());
    if (!file || runInProgress_ || closed_) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    takeFirmwareFile(*file);
}

// ---- Shutdown ----

void UpdaterWindow::closeEvent(QCloseEvent* event) {
    if (runInProgress_ || pausing_) {
        // Programming is never cut short by the close box, nor the result
        // pause: the window closes once they have ended.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
}

void UpdaterWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();  // deferred by closeEvent during a run, as the close box is
        return;
    }
    QWidget::keyPressEvent(event);
}

void UpdaterWindow::shutDown() {
    if (closed_) {
        return;
    }
    closed_ = true;
    noticeNotifier_.reset();
    notices_.reset();
    updateRun_.disconnect();
    records_.link.deviceHandle.reset();
    const LeftoverVerdict leftover = removeLeftoverFirmwareFile(startDirectory_, offeredFiles_);
    if (leftover != LeftoverVerdict::Absent) {
        services_.log.write(LogArea::Image,
                            std::string(kLeftoverFirmwareFileName) + " in the start directory: " +
                                std::string(describe(leftover)));
    }
    // A closed window takes no more ticks: none may reopen the receiver.
    animationTimer.setEnabled(false);
    presenceTimer.setEnabled(false);
    resultTimer.setEnabled(false);
}

}  // namespace updater
