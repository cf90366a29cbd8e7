#pragma once
// What the window's flow says to the user, in the user's language: its
// message boxes, the line under a failed run's picture and the count-down of
// an answer that is slow to come. Apart from the flow's logic, so that each
// reads on its own.

#include "image/FirmwareFile.h"
#include "update/ReceiverAccess.h"
#include "update/Verdict.h"
#include "update/VerdictWords.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string>

namespace updater {

// A receiver in boot-loader mode that this user may not open, with what to do.
QString refusedOpenText(const AccessAdvice& advice);
// A firmware file taken for the next runs: its name, length, address, checksum.
QString takenText(const CheckedFirmware& firmware);
// A firmware file refused, with its line and reason.
QString firmwareRefusedText(const FirmwareCheckResult& checked);
// Why a run wrote nothing, for the verdicts that bring a message box.
QString standInRefusedText();
QString wrongDeviceIdText(std::uint32_t deviceId, std::span<const std::uint32_t> expected);
QString busyText(const std::string& problem);
// An answer awaited for a while: the whole seconds left until its time-out.
QString answerWaitText(std::int64_t secondsLeft);
// Why a run failed, in one line: what happened and its cause, as the command
// line says them (without the boot loader's command); empty for a success.
QString failureReasonText(Verdict verdict, const VerdictContext& context);
// The same with what follows or what to do, for a screen reader.
QString failureAdviceText(Verdict verdict, const VerdictContext& context);

}  // namespace updater
