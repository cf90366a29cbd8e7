#include "ui/FlowTexts.h"

#include "host/NumberText.h"
#include "translations/Translations.h"
#include "translations/VerdictText.h"
#include "update/FirmwareSource.h"

#include <QCoreApplication>
#include <QLocale>

#include <span>

namespace updater {

QString takenText(const CheckedFirmware& firmware) {
    // One arg() for both: a "%2" in the file's name stays as it is.
    return QCoreApplication::translate("UpdaterWindow", "The next update writes this firmware file:\n\n%1\n\n%2.")
        .arg(QString::fromStdString(firmware.name()), wordingText(firmwareSummary(firmware), kFirmwareWordsContext));
}

QString firmwareRefusedText(const FirmwareCheckResult& checked) {
    return QCoreApplication::translate("UpdaterWindow",
                                       "This file cannot be written; the firmware stays as it was.\n\n%1")
        .arg(firmwareRefusalText(checked));
}

QString standInRefusedText() {
    return QCoreApplication::translate(
        "UpdaterWindow",
        "Nothing was written: this is the demonstration image, which is never written to a real "
        "receiver. Drop the receiver's firmware file (.hex) on the window, or start "
        "receiver-updater with --firmware FILE.hex.");
}

namespace {

// Device IDs as the command line's list writes them (00a31602), joined as
// the language lists them (、 in Japanese and Chinese).
QString deviceIdList(std::span<const std::uint32_t> deviceIds) {
    QString list;
    for (const std::uint32_t deviceId : deviceIds) {
        const QString shown = QString::fromStdString(hex32(deviceId));
        list = list.isEmpty() ? shown : QCoreApplication::translate("UpdaterWindow", "%1, %2").arg(list, shown);
    }
    return list;
}

}  // namespace

QString wrongDeviceIdText(std::uint32_t deviceId, std::span<const std::uint32_t> expected) {
    return QCoreApplication::translate("UpdaterWindow",
                                       "Nothing was written: this is not the receiver this firmware is "
                                       "for (device ID %1, expected %2).")
        .arg(QString::fromStdString(hex32(deviceId)), deviceIdList(expected));
}

QString busyText(const std::string& problem) {
    return QCoreApplication::translate("UpdaterWindow",
                                       "Nothing was written: another program is updating this receiver (%1). Wait "
                                       "until it has finished, then press Update again.")
        .arg(QString::fromStdString(problem));
}

QString answerWaitText(std::int64_t secondsLeft) {
    return QCoreApplication::translate("UpdaterWindow", "Waiting for an answer, time-out in %1 s")
        .arg(QLocale().toString(static_cast<qlonglong>(secondsLeft)));
}

namespace {

// Words that stand as a line of their own begin with a capital.
QString asLine(QString words) {
    if (!words.isEmpty()) {
        words[0] = words[0].toUpper();
    }
    return words;
}

}  // namespace

QString failureReasonText(Verdict verdict, const VerdictContext& context) {
    if (screenOf(verdict) == VerdictScreen::Success) {
        return {};
    }
    // What happened and why; the boot loader's command is for the log and
    // the screen reader, what follows for the screen reader alone.
    VerdictWords words = verdictWords(verdict, context);
    words.then.reset();
    words.command.clear();
    return asLine(verdictText(words));
}

QString failureAdviceText(Verdict verdict, const VerdictContext& context) {
    if (screenOf(verdict) == VerdictScreen::Success) {
        return {};
    }
    return asLine(verdictText(verdictWords(verdict, context)));
}

}  // namespace updater
