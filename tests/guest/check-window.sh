#!/usr/bin/env bash
# The whole tool on the real HID stack: receiver-updater under Xvfb with the
# hidapi and udev backend, the boot-loader receiver plugged in (a uhid device,
# or a USB device with --transport usb-gadget). The
# check waits for the ready screen, clicks "Update", and expects the updating
# caption, a whole image written, the success screen, and then the re-plug
# guide once the receiver is back in normal mode. Screenshots are kept. The
# demonstration image is named with --firmware (on the real HID bus the
# updater asks for a file otherwise); its confirmation box is closed first.
# Options after FIRMWARE go to uhid-receiver: with --transport usb-gadget the
# receiver is a USB device, which takes only an image that is not the
# demonstration one.
#   check-window.sh UHID_RECEIVER RECEIVER_UPDATER SCREEN_PROBE ARTIFACTS FIRMWARE [RECEIVER_OPTION]...
set -uo pipefail
receiver=$1
updater=$2
probe=$3
artifacts=$4
firmware=$5
shift 5
receiver_options=("$@")

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=window-steps.sh
. "$here/window-steps.sh"
rm -f "$artifacts"/*.png

start_display
start_receiver --unrelated 2 "${receiver_options[@]}"
unset RECEIVER_UPDATER_EMULATOR
QT_QPA_PLATFORM=xcb "$updater" --firmware "$firmware" >"$updater_log" 2>&1 &
pids+=($!)
find_window 60

wait_for_screen ready 60 ready ready-caption
click_update
wait_for_line '"event":"runApplication"' 180 || fail "no RunApplication reached the receiver"
echo "RunApplication after ${SECONDS} s:"
grep '"event":"runApplication"' "$report"
grep -q '"event":"runApplication".*"complete":true' "$report" || fail "the image written was not complete"
[ "$(grep -c '"event":"runApplication"' "$report")" -eq 1 ] || fail "RunApplication came more than once"

# Until the re-plug guide shows (the result pause and the re-probe come first).
wait_for_frame 60 'screen=replug-guide-[12] caption=none '
replug=$?
stop_frames
[ "$replug" -eq 0 ] || fail "the re-plug guide did not show within 60 s of RunApplication"
echo "re-plug guide seen after ${SECONDS} s"
# The frames in order must go: updating caption, success screen with its
# caption, re-plug guide; the failure screen never shows.
follow_frames failure 'updating=@(ready|updating-[1-4])/updating-caption/*' 'success=success/success-caption/*' \
  'replug=replug-guide-[12]/none/*'
echo "ok (${SECONDS} s): updating, success, re-plug guide, in that order; screenshots in $artifacts"
