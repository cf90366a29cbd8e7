#pragma once
// The updater window: its pictures, presence tracking, the update run, and
// start-up and shutdown.

#include "device/DeviceNotices.h"
#include "device/HidBus.h"
#include "image/BuiltInFirmware.h"
#include "image/FirmwareImage.h"
#include "protocol/BootLoader.h"
#include "protocol/Host.h"
#include "protocol/IspLink.h"
#include "ui/FormTimer.h"
#include "ui/QtHost.h"

#include <QString>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QSocketNotifier;

namespace updater {

inline constexpr std::chrono::milliseconds kTimer1Interval{200};
inline constexpr std::chrono::milliseconds kTimer2Interval{4000};
inline constexpr std::chrono::milliseconds kTimer3Interval{5000};
inline constexpr std::chrono::milliseconds kReplugGuideFrameInterval{200};
inline constexpr std::chrono::milliseconds kPlugInGuideFrameInterval{500};
inline constexpr std::chrono::milliseconds kResultPause{4000};
inline constexpr int kProgressMaximum = 550;
inline constexpr std::uint32_t kUpdateApplicationCommand = 0xA0;
inline constexpr std::uint32_t kGetVersionCommand = 0xA6;
// Removed from the start-up directory when the window closes.
inline constexpr std::string_view kLeftoverFirmwareFileName = "HXD3W517_V10_20150203_A34A.hex";

// The animated screen group: Timer1 shows "Image<firstImageNumber + frameIndex>".
struct ScreenAnimation {
    std::int32_t firstImageNumber = 0;
    std::int32_t frameCount = 0;
    std::int32_t frameIndex = 0;
};

// The records that live as long as the process, owned by whoever builds the
// window (main, or a test).
struct FormRecords {
    IspLink& link;
    TargetInfo& target;
    FirmwareImage& image;
};

// Where the window reaches the platform; main chooses the real ones, tests
// bring fakes.
struct FormServices {
    HidBus& bus;
    // Registers for device notices (constructor step 8); the registration is
    // withdrawn by destroying what it returns.
    std::function<std::unique_ptr<DeviceNoticeSource>()> registerNotices;
    Clock& clock;
    std::span<const std::string_view> firmwareText = builtInFirmwareLines();
    std::uint16_t expectedChecksum = kBuiltInFirmwareChecksum;
    // Empty: every timer runs on a QTimer.
    TimerFactory makeTimer = {};
};

// The caption for an executable path: its file name without the extension
// (only the part from the last dot on is removed).
QString executableCaption(const QString& executablePath);

class TForm1 : public QWidget {
    // First, so that the components below can be built from them.
    FormRecords records_;
    FormServices services_;

public:
    TForm1(FormRecords records, FormServices services, QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Screens and animation.
    void HideScreens();
    void HideOverlays();
    void Timer1Timer();

    // Presence.
    void ShowPresence();
    void DeviceArrived();
    void DeviceRemoved();
    void Timer2Timer();
    // One device notice, as the notice source delivers it.
    void WMDeviceChange(DeviceNotice notice);

    // The update run and its result.
    void Button3Click();
    void Timer3Timer();

    // Shutdown: runs when the window closes.
    void FormClose();

    const ScreenAnimation& screenAnimation() const { return animation_; }
    bool resultPending() const { return resultPending_; }
    bool updateSucceeded() const { return updateSucceeded_; }
    bool runInProgress() const { return runInProgress_; }
    bool closeDeferred() const { return closeRequested_; }
    bool noticesRegistered() const { return notices_ != nullptr; }
    const std::filesystem::path& workingDirectory() const { return workingDirectory_; }

    // The components, named as the form names them (Image13 does not exist).
    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    QLabel* Image5;
    QLabel* Image6;
    QLabel* Image7;
    QLabel* Image8;
    QLabel* Image9;
    QLabel* Image10;
    QLabel* Image11;
    QLabel* Image12;
    QLabel* Image14;
    QLabel* Image15;
    QLabel* Image16;
    QLabel* Image17;
    QLabel* Image18;
    QLabel* Image19;
    QPushButton* Button3;
    QProgressBar* ProgressBar1;
    FormTimer Timer1;
    FormTimer Timer2;
    FormTimer Timer3;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // What arrives during an update run and waits until the run has ended.
    enum class HeldEvent { Arrival, Removal, Timer2Tick, Timer3Tick };

    QLabel* makePicture(int number);
    FormTimer makeTimer(std::chrono::milliseconds interval, void (TForm1::*handler)());

    void bootLoaderPresent();
    void normalModePresent();
    void nothingPresent();
    void selectAnimation(std::int32_t firstImageNumber, std::int32_t frameCount);
    void raiseProgress();
    bool holdDuringRun(HeldEvent event);
    void runUpdate();
    void endRun();
    void onNoticesReady();

    QtMessagePump pump_;
    QtProgressBar progress_;
    BootLoaderSession session_;
    ScreenAnimation animation_;
    bool resultPending_ = false;
    bool updateSucceeded_ = false;
    bool runInProgress_ = false;
    bool closeRequested_ = false;
    bool closed_ = false;
    std::vector<HeldEvent> held_;
    std::filesystem::path workingDirectory_;
    std::unique_ptr<DeviceNoticeSource> notices_;
    std::unique_ptr<QSocketNotifier> noticeNotifier_;
};

// Deletes the leftover firmware file from `directory`: only a regular file or
// a symbolic link of exactly that name; an empty directory (one that could
// not be read at start-up) deletes nothing. Failures are passed over.
void removeLeftoverFirmwareFile(const std::filesystem::path& directory);

}  // namespace updater
