/*
 * Runs the updater window: it probes the HID bus for the receiver, shows the matching screen,
 * carries out an update on a click and later judges the result. The link's deviceHandle is the
 * shared state: ShowPresence keeps the boot loader's handle there, and the notice and timer
 * handlers decide by whether it is null. A run leaves updateSucceeded_ and resultPending_ behind
 * and starts Timer3, whose tick shows the verdict and starts Timer2, which probes afresh. Events
 * are handled while a run is under way, so handlers queue themselves in held_ and endRun replays
 * them.
 */
#include "ui/Form1.h"

#include "pictures/Pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSocketNotifier>

#include <system_error>

namespace updater {

namespace {

// The screens that replace one another. Image1 is left out because it stays visible behind them,
// and 14 to 17 because HideOverlays deals with those.
constexpr int kScreenNumbers[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19};
constexpr std::int32_t kPlugInGuideFirst = 2;
constexpr std::int32_t kPlugInGuideFrames = 4;
constexpr std::int32_t kUpdatingFirst = 7;
constexpr std::int32_t kUpdatingFrames = 4;
constexpr std::int32_t kReplugGuideFirst = 18;
constexpr std::int32_t kReplugGuideFrames = 2;
constexpr int kProgressReceiverOpen = 1;
constexpr int kProgressConnected = 15;

QPixmap loadPicture(int number) {
    // Any ratio above 1 picks the double-size file, so 1.5 does too. Marking the pixmap with ratio
    // 2.0 keeps its logical size equal to that of the normal picture, so the label geometry fits
    // both.
    const bool doubleSize = qApp != nullptr && qApp->devicePixelRatio() > 1.0;
    QPixmap pixmap(QString::fromStdString(pictureResourcePath(number, doubleSize)));
    if (doubleSize) {
        pixmap.setDevicePixelRatio(2.0);
    }
    return pixmap;
}

QIcon makeWindowIcon() {
    QIcon icon;
    for (int size : kIconSizes) {
        icon.addFile(QString::fromStdString(iconResourcePath(size)), QSize(size, size));
    }
    return icon;
}

}  // namespace

QString executableCaption(const QString& executablePath) {
    const QString fileName = QFileInfo(executablePath).fileName();
    // Cuts at the last dot: "tool.v2.exe" gives "tool.v2", a name without a dot stays whole, and
    // ".tool" gives an empty caption.
    const auto dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

void removeLeftoverFirmwareFile(const std::filesystem::path& directory) {
    if (directory.empty()) {
        return;  // never fall back to whatever the current directory is by now
    }
    const std::filesystem::path file = directory / kLeftoverFirmwareFileName;
    std::error_code error;
    // Looks at the entry itself without following a link. A missing file, a directory or any other
    // kind of entry is left alone, and a failed removal is ignored, since closing must not depend
    // on it.
    const auto status = std::filesystem::symlink_status(file, error);
    if (error) {
        return;
    }
    if (std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status)) {
        std::filesystem::remove(file, error);  // a link is removed, never what it points at
    }
}

// The object name matters: HideScreens and Timer1Timer find the labels by "Image" plus the number.
// A number that findPicture does not know still yields a label, without geometry or pixmap, so the
// members are never null. The window owns the label as its parent.
QLabel* TForm1::makePicture(int number) {
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Image%1").arg(number));
    if (const auto place = findPicture(number)) {
        picture->setGeometry(place->left, place->top, place->width, place->height);
        picture->setPixmap(loadPicture(number));
    }
    return picture;
}

// Called from the initialiser list, so services_ has to be initialised before the timers. The
// callback captures this, which ties the engine's life to the window's.
FormTimer TForm1::makeTimer(std::chrono::milliseconds interval, void (TForm1::*handler)()) {
    std::function<void()> onTick = [this, handler] { (this->*handler)(); };
    auto engine = services_.makeTimer ? services_.makeTimer(*this, std::move(onTick))
                                      : makeQtTimerEngine(*this, std::move(onTick));
    return FormTimer(std::move(engine), interval);
}

// Step 1 of the construction is the initialiser list: the components with
// their design-time properties, every picture visible, created in paint order
// so that Button3 and ProgressBar1 lie above the pictures.
TForm1::TForm1(FormRecords records, FormServices services, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      records_(records),
      services_(std::move(services)),
      Image1(makePicture(1)),
      Image2(makePicture(2)),
      Image3(makePicture(3)),
      Image4(makePicture(4)),
      Image5(makePicture(5)),
      Image6(makePicture(6)),
      Image7(makePicture(7)),
      Image8(makePicture(8)),
      Image9(makePicture(9)),
      Image10(makePicture(10)),
      Image11(makePicture(11)),
      Image12(makePicture(12)),
      Image14(makePicture(14)),
      Image15(makePicture(15)),
      Image16(makePicture(16)),
      Image17(makePicture(17)),
      Image18(makePicture(18)),
      Image19(makePicture(19)),
      Button3(new QPushButton(QStringLiteral("Update"), this)),
      ProgressBar1(new QProgressBar(this)),
      Timer1(makeTimer(kTimer1Interval, &TForm1::Timer1Timer)),
      Timer2(makeTimer(kTimer2Interval, &TForm1::Timer2Timer)),
      Timer3(makeTimer(kTimer3Interval, &TForm1::Timer3Timer)),
      progress_(*ProgressBar1),
      session_{records_.link, records_.target,          records_.image, services_.firmwareText,
               services_.expectedChecksum, services_.clock, pump_,          progress_} {
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(kWindowWidth, kWindowHeight);
    setWindowIcon(makeWindowIcon());

    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(8, 424, 75, 25);
    QFont buttonFont = Button3->font();
    buttonFont.setPixelSize(11);
    Button3->setFont(buttonFont);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(128, 384, 481, 17);
    ProgressBar1->setRange(0, kProgressMaximum);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);

    // 2. Qt widgets paint through a back buffer already: switching pictures
    //    does not flicker.
    // 3.
    std::error_code error;
    // Remembered now and used in FormClose, so a later change of the current directory cannot
    // redirect the deletion. If it cannot be read, the empty path switches the deletion off.
    workingDirectory_ = std::filesystem::current_path(error);
    if (error) {
        workingDirectory_.clear();
    }
    // 4.
    ProgressBar1->hide();
    // 5.
    setWindowTitle(executableCaption(QCoreApplication::applicationFilePath()));
    // 6.
    records_.target.bootLoaderVersion = 0;
    records_.link.connected = false;
    // 7.
    prepareTransport(records_.link);
    // 8.
    if (services_.registerNotices) {
        // Registered before ShowPresence makes its first probe, so that a receiver plugged in
        // between the two still produces a notice.
        notices_ = services_.registerNotices();
    }
    // A source with a negative descriptor cannot be watched, so its notices are not read.
    if (notices_ && notices_->fileDescriptor() >= 0) {
        noticeNotifier_ = std::make_unique<QSocketNotifier>(notices_->fileDescriptor(), QSocketNotifier::Read);
        connect(noticeNotifier_.get(), &QSocketNotifier::activated, this, [this] { onNoticesReady(); });
    }
    // 9.
    HideScreens();
    // 10.
    ShowPresence();
}

TForm1::~TForm1() {
    // The notifier goes first because it watches a descriptor that belongs to notices_; the other
    // order would leave it watching a closed one. FormClose keeps the same order.
    noticeNotifier_.reset();
    notices_.reset();
}

// ---- Screens, overlays and animation ----

void TForm1::HideScreens() {
    for (int number : kScreenNumbers) {
        if (auto* screen = findChild<QWidget*>(QStringLiteral("Image%1").arg(number))) {
            screen->hide();
        }
    }
}

void TForm1::HideOverlays() {
    Image14->hide();
    Image15->hide();
    Image16->hide();
    Image17->hide();
}

void TForm1::Timer1Timer() {
    HideScreens();
    // Shows the current frame, then advances and wraps. With first image 2 and 4 frames, the ticks
    // show 2, 3, 4, 5 and then 2 again, because index 4 reaches frameCount and returns to 0.
    const QString name = QStringLiteral("Image%1").arg(animation_.firstImageNumber + animation_.frameIndex);
    if (auto* frame = findChild<QWidget*>(name)) {
        frame->show();
    }
    animation_.frameIndex += 1;
    if (animation_.frameIndex >= animation_.frameCount) {
        animation_.frameIndex = 0;
    }
}

void TForm1::selectAnimation(std::int32_t firstImageNumber, std::int32_t frameCount) {
    // Resets the index but draws nothing; the first frame appears at the next Timer1 tick unless
    // the caller shows it.
    animation_ = {firstImageNumber, frameCount, 0};
}

// ---- Presence ----

void TForm1::ShowPresence() {
    // The boot loader is tried first and its handle stays open in the link, because a non-null
    // handle is how the other handlers know that a receiver is ready. Normal mode is merely
    // probed.
    records_.link.deviceHandle.assign(openHidDevice(services_.bus, kBootLoaderVendorId, kBootLoaderProductId));
    if (!records_.link.deviceHandle.isNull()) {
        bootLoaderPresent();
        return;
    }
    if (openHidDevice(services_.bus, kNormalModeVendorId, kNormalModeProductId)) {
        normalModePresent();  // the probe's handle is closed as it goes out of scope
        return;
    }
    nothingPresent();
}

void TForm1::bootLoaderPresent() {
    // Stopped before the screens change, or a later tick would cover Image6 with an animation
    // frame.
    Timer1.setEnabled(false);
    HideScreens();
    Image6->show();
    Button3->setEnabled(true);
    Button3->show();
    HideOverlays();
    Image14->show();
}

void TForm1::normalModePresent() {
    Timer1.setEnabled(false);
    HideScreens();
    selectAnimation(kReplugGuideFirst, kReplugGuideFrames);
    Timer1.setInterval(kReplugGuideFrameInterval);
    Timer1.setEnabled(true);
    Button3->setEnabled(false);
    Button3->hide();
    HideOverlays();
    // Shown at once instead of waiting for a tick. The index is still 0, so the first tick shows
    // Image18 again and the second one Image19.
    Image18->show();
}

// Neither stops Timer1 nor hides the screens: whatever stands stays until the
// first tick shows Image2.
void TForm1::nothingPresent() {
    selectAnimation(kPlugInGuideFirst, kPlugInGuideFrames);
    Timer1.setInterval(kPlugInGuideFrameInterval);
    Timer1.setEnabled(true);
    Button3->setEnabled(false);
    Button3->hide();
    HideOverlays();
}

void TForm1::DeviceArrived() {
    if (holdDuringRun(HeldEvent::Arrival)) {
        return;
    }
    // With the boot loader already open, another arrival changes nothing on the screen.
    if (!records_.link.deviceHandle.isNull()) {
        return;
    }
    ShowPresence();
}

void TForm1::DeviceRemoved() {
    if (holdDuringRun(HeldEvent::Removal)) {
        return;
    }
    if (resultPending_) {
        return;  // the receiver's own re-enumeration after a run is the result timer's business
    }
    // The notice does not say which device left. The held handle is therefore closed and the bus
    // probed again: if the boot loader is still there, ShowPresence simply reopens it.
    if (!records_.link.deviceHandle.isNull()) {
        records_.link.deviceHandle.reset();
        ShowPresence();
        return;
    }
    // Without a held handle, a receiver found in either mode means that some other device was
    // removed, and the screen stays. The plug-in guide appears when both probes fail.
    if (openHidDevice(services_.bus, kNormalModeVendorId, kNormalModeProductId)) {
        return;
    }
    if (openHidDevice(services_.bus, kBootLoaderVendorId, kBootLoaderProductId)) {
        return;
    }
    nothingPresent();
}

void TForm1::Timer2Timer() {
    if (holdDuringRun(HeldEvent::Timer2Tick)) {
        return;
    }
    Timer1.setEnabled(false);
    HideScreens();
    // Closed before the new probe, so that ShowPresence judges what is plugged in now and not a
    // handle from before the result.
    records_.link.deviceHandle.reset();
    ShowPresence();
    // Makes the timer fire once for each result; Timer3Timer switches it on again.
    Timer2.setEnabled(false);
}

void TForm1::WMDeviceChange(DeviceNotice notice) {
    switch (notice) {
        case DeviceNotice::ArrivalHid:
            DeviceArrived();
            break;
        case DeviceNotice::ArrivalOther:
            break;
        case DeviceNotice::RemovalHid:
        // Removals of both kinds are passed on, since DeviceRemoved probes the bus itself and an
        // unrelated device costs no more than a probe.
        case DeviceNotice::RemovalOther:
            DeviceRemoved();
            break;
    }
}

void TForm1::onNoticesReady() {
    if (!notices_) {
        return;
    }
    for (DeviceNotice notice : notices_->drain()) {
        WMDeviceChange(notice);
    }
}

// ---- The update run ----

bool TForm1::holdDuringRun(HeldEvent event) {
    // A true result means the event is queued and the caller must return without acting; endRun
    // calls the handler again later.
    if (!runInProgress_) {
        return false;
    }
    held_.push_back(event);
    return true;
}

void TForm1::raiseProgress() { progress_.setPosition(progress_.position() + 1); }

void TForm1::Button3Click() {
    if (runInProgress_ || closed_) {
        return;  // a run never starts inside a run
    }
    // Set before any work, because the run handles window events through pump_ and a second click,
    // a notice or the close box can arrive in the middle of it.
    runInProgress_ = true;
    runUpdate();
    endRun();
}

void TForm1::runUpdate() {
    // Every way out of this method sets updateSucceeded_ and resultPending_, disconnects and
    // starts Timer3. The verdict is not shown here, since the receiver needs time to restart
    // first.
    IspLink& link = records_.link;
    // A new run replaces the result that an earlier run may still have
    // pending: its result timer starts afresh when this run ends.
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);

    resultPending_ = false;
    HideOverlays();
    Image15->show();
    ProgressBar1->show();
    // The handle kept since the last probe is dropped and a new one opened, so a receiver
    // unplugged in the meantime is noticed here as a null handle.
    link.deviceHandle.reset();
    link.deviceHandle.assign(openHidDevice(services_.bus, kBootLoaderVendorId, kBootLoaderProductId));
    if (link.deviceHandle.isNull()) {
        updateSucceeded_ = false;
        resultPending_ = true;
        disconnectBootLoader(session_);
        Timer3.setEnabled(true);
        // Button3 has not been hidden yet at this point, so the user can plug in the receiver and
        // click again.
        ProgressBar1->hide();
        return;
    }

    progress_.setPosition(kProgressReceiverOpen);
    Button3->setEnabled(false);
    Button3->hide();
    // Sequence number and command are set anew before each of the two phases: reading the version
    // here, writing the application further down.
    link.sequenceNumber = 1;
    link.currentCommand = kGetVersionCommand;
    selectAnimation(kUpdatingFirst, kUpdatingFrames);
    Timer1.setEnabled(true);

    if (!connectBootLoader(session_)) {
        updateSucceeded_ = false;
        resultPending_ = true;
        disconnectBootLoader(session_);
        raiseProgress();
        Timer3.setEnabled(true);
        return;
    }

    progress_.setPosition(kProgressConnected);
    link.sequenceNumber = 1;
    link.currentCommand = kUpdateApplicationCommand;
    updateSucceeded_ = programApplication(session_);

    resultPending_ = true;
    if (!updateSucceeded_) {
        // A partly written or unverified application must not be started: the
        // receiver stays in boot-loader mode, ready for another try.
        link.connected = false;
    }
    // Comes after link.connected is settled, because that flag decides how the receiver is left.
    disconnectBootLoader(session_);
    raiseProgress();
    repaint();
    Timer3.setEnabled(true);
}

void TForm1::endRun() {
    // Cleared before the replay; otherwise the handlers would put their events straight back into
    // the queue.
    runInProgress_ = false;
    std::vector<HeldEvent> held;
    // Swapped into a local vector so that held_ is empty for the next run and cannot change under
    // the loop. A receiver that restarted leaves Removal, then Arrival: the removal is dropped
    // because resultPending_ is set, and the arrival probes if no handle is held.
    held.swap(held_);
    for (HeldEvent event : held) {
        switch (event) {
            case HeldEvent::Arrival:
                DeviceArrived();
                break;
            case HeldEvent::Removal:
                DeviceRemoved();
                break;
            case HeldEvent::Timer2Tick:
            case HeldEvent::Timer3Tick:
                // Ticks of an earlier run's result, which this run has
                // replaced: its own result comes with Timer3's next tick.
                break;
        }
    }
    // Last, after the replay. With runInProgress_ now false, closeEvent accepts and shuts down.
    if (closeRequested_) {
        close();
    }
}

void TForm1::Timer3Timer() {
    if (holdDuringRun(HeldEvent::Timer3Tick)) {
        return;
    }
    IspLink& link = records_.link;
    if (!link.deviceHandle.isNull()) {
        resultPending_ = false;
        link.deviceHandle.reset();
        link.deviceHandle.assign(openHidDevice(services_.bus, kBootLoaderVendorId, kBootLoaderProductId));
        bool succeeded = false;
        // Success takes three things: the boot loader is gone, normal mode answers and the run was
        // verified. A verified receiver still in boot-loader mode therefore counts as failed and
        // gets Image12 with Image17.
        if (link.deviceHandle.isNull()) {
            const bool normalModeBack =
                openHidDevice(services_.bus, kNormalModeVendorId, kNormalModeProductId) != nullptr;
            succeeded = normalModeBack && updateSucceeded_;
        }
        Timer1.setEnabled(false);
        HideScreens();
        (succeeded ? Image11 : Image12)->show();
        Timer2.setEnabled(true);
        HideOverlays();
        (succeeded ? Image16 : Image17)->show();
    }
    ProgressBar1->hide();
    // Paints immediately instead of queueing, so that the result is on the screen before the pause
    // begins.
    repaint();
    services_.clock.sleep(kResultPause);
    Timer3.setEnabled(false);
}

// ---- Shutdown ----

void TForm1::closeEvent(QCloseEvent* event) {
    if (runInProgress_) {
        // Programming is never cut short by the close box: the window closes
        // once the run has ended.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TForm1::FormClose() {
    if (closed_) {
        return;
    }
    // Set first, so a second close does nothing and Button3Click refuses to start a run.
    closed_ = true;
    noticeNotifier_.reset();
    notices_.reset();
    // Done while the link still holds its handle, which the next line closes.
    disconnectBootLoader(session_);
    records_.link.deviceHandle.reset();
    removeLeftoverFirmwareFile(workingDirectory_);
    // A closed window takes no more ticks: none may reopen the receiver.
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
}

}  // namespace updater
