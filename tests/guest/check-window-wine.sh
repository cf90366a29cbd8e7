#!/usr/bin/env bash
# The Windows window on the real HID stack: receiver-updater.exe under wine on
# Xvfb, reaching a uhid receiver through wine's HID bus and device/windows.
# Two runs, with the steps of the Linux window's check (window-steps.sh):
#  - in English: the ready screen; "Update" clicked; the updating caption, a
#    whole image written, the success screen, and the re-plug guide once the
#    receiver is back in normal mode;
#  - in German (the user's language from Windows, which wine makes from
#    LANG and LC_ALL): the ready screen, judged against the German pictures
#    and closer to them than to the English ones; "Update" clicked, the
#    receiver pulled mid-image, and the failure screen, with no
#    RunApplication.
# Screenshots of each screen go to ARTIFACTS. WINDOWS_PROGRAMS is the Windows
# build's guest-windows.txt; PREFIX_ROOT holds this boot's wine prefixes (the
# Windows checks share one).
#   check-window-wine.sh UHID_RECEIVER WINDOWS_PROGRAMS SCREEN_PROBE ARTIFACTS FIRMWARE PREFIX_ROOT
set -uo pipefail
[ $# -eq 6 ] || { echo "usage: check-window-wine.sh UHID_RECEIVER WINDOWS_PROGRAMS SCREEN_PROBE ARTIFACTS FIRMWARE PREFIX_ROOT" >&2; exit 2; }
receiver=$1
programs=$2
probe=$3
artifacts=$4
firmware=$5
prefix_root=$6/$(cat /proc/sys/kernel/random/boot_id)

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=window-steps.sh
. "$here/window-steps.sh"
rm -f "$artifacts"/*.png
program() { sed -n "s/^$1\t//p" "$programs"; }
wine_sh=$(program wine) deps=$(program deps) window=$(program window)
if [ -z "$window" ]; then
  echo "the Windows build has no window ($programs): nothing to check"
  exit 0
fi

# A wine start under emulation: about 11 s, a minute when it makes the prefix.
wine_start_limit=120
# A receiver pulled at this request: one in the middle of the image.
pull_at_request=60

# start_window LOCALE: the window under wine in that locale, with a history
# of its own. wine's server is kept between the runs (tools/windows/wine.sh),
# and its HID bus sees the second run's receiver, plugged in after it.
start_window() {
  LANG=$1 LC_ALL=$1 "$wine_sh" "$prefix_root" "$deps" "$window" \
    --firmware "$firmware" --history "Z:${work//\//\\}\\history.jsonl" >>"$updater_log" 2>&1 &
  window_pid=$!
  pids+=("$window_pid")
  find_window "$wine_start_limit"
}
# end_run: the receiver pulled and the window ended, and gone from the
# display, so that the next run finds its own window.
end_run() {
  kill "$receiver_pid" "$window_pid" 2>/dev/null
  for _ in $(seq 100); do kill -0 "$window_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$window_pid" 2>/dev/null
  wait "$window_pid" "$receiver_pid" 2>/dev/null
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^receiver-updater' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window of the run before stayed on the display"
}

start_display
echo "--- in English"
start_receiver --unrelated 2 --replug-delay-ms 300
start_window en_US.UTF-8
wait_for_screen ready 60 ready ready-caption
click_update
wait_for_line '"event":"runApplication"' 180 || fail "no RunApplication reached the receiver"
grep -q '"event":"runApplication".*"complete":true' "$report" || fail "the image written was not complete"
echo "RunApplication after ${SECONDS} s"
wait_for_frame 60 'screen=replug-guide-[12] caption=none '
replug=$?
stop_frames
[ "$replug" -eq 0 ] || fail "the re-plug guide did not show within 60 s of RunApplication"
# The updating screen is kept with its bar part filled: the progress shows.
follow_frames failure 'updating=updating-[1-4]/updating-caption/part' 'success=success/success-caption/full' \
  'replug=replug-guide-[12]/none/none'
echo "ok (${SECONDS} s): updating, success, re-plug guide, in that order"
end_run

echo "--- in German, the receiver pulled mid-image"
start_receiver --unplug "$pull_at_request"
probe_options=(--language de)
start_window de_DE.UTF-8
wait_for_screen ready-de 60 ready ready-caption
german=$(sed -n 's/.*difference=\([0-9.]*\).*/\1/p' <<<"$seen")
english=$("$probe" "$artifacts/ready-de.png" | sed -n 's/.*difference=\([0-9.]*\).*/\1/p')
awk -v de="$german" -v en="$english" 'BEGIN { exit !(de < en) }' ||
  fail "the ready screen is no closer to the German pictures ($german) than to the English ones ($english)"
echo "ok: the German pictures ($german) before the English ones ($english)"
click_update
wait_for_line '"event":"unplugged"' 180 || fail "the receiver was not pulled"
wait_for_frame 60 'screen=failure caption=failure-caption '
failed=$?
stop_frames
[ "$failed" -eq 0 ] || fail "the failure screen did not show within 60 s of the pull"
follow_frames success 'updating-de=@(ready|updating-[1-4])/updating-caption/*' 'failure=failure/failure-caption/none'
! grep -q '"event":"runApplication"' "$report" || fail "RunApplication reached a receiver pulled mid-image"
echo "ok (${SECONDS} s): updating, then the failure screen, with no RunApplication; screenshots in $artifacts"
end_run
