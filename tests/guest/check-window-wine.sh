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
# build's guest-windows.txt; SHARED_PREFIXES holds the wine prefix the host
# made before the boot (boot-windows.sh).
#   check-window-wine.sh UHID_RECEIVER WINDOWS_PROGRAMS SCREEN_PROBE ARTIFACTS FIRMWARE SHARED_PREFIXES
set -uo pipefail
[ $# -eq 6 ] || { echo "usage: check-window-wine.sh UHID_RECEIVER WINDOWS_PROGRAMS SCREEN_PROBE ARTIFACTS FIRMWARE SHARED_PREFIXES" >&2; exit 2; }
receiver=$1
programs=$2
probe=$3
artifacts=$4
firmware=$5
shared_prefixes=$6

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

# Under emulation the window shows some 12 s after its start, 22 s when
# wine's server starts with it.
wine_start_limit=120
# How long wine may take to let go of a pulled receiver's node (under a
# second for one receiver, seconds for several under emulation, or never),
# and to list a receiver plugged after its start.
let_go_limit=5
seen_limit=20
# A receiver pulled at this request: one in the middle of the image.
pull_at_request=60

# The guest's own prefix, which the checks before this one share.
prefix_root=$("$here/wine-prefix-in-guest.sh" "$shared_prefixes") || fail "no wine prefix of the guest's own"

# wine_let_go: until no process holds the hidraw node of a receiver pulled.
# While wine's HID bus holds one, a receiver plugged is lost on its way to
# wine's device list; when it never lets go, its server is ended, and the
# next program starts a fresh one.
wine_let_go() {
  local i
  for ((i = 0; i < let_go_limit * 10; i++)); do
    [ -z "$(find /proc/[0-9]*/fd -lname '/dev/hidraw* (deleted)' -print -quit 2>/dev/null)" ] && return 0
    sleep 0.1
  done
  local link holders=""
  while read -r link; do
    link=${link#/proc/}
    holders+=" ${link%%/*} ($(cat "/proc/${link%%/*}/comm" 2>/dev/null))"
  done < <(find /proc/[0-9]*/fd -lname '/dev/hidraw* (deleted)' 2>/dev/null)
  echo "these held a pulled receiver's node for $let_go_limit s:$holders; wine's server is ended"
  "$wine_sh" "$prefix_root" "$deps" --stop
}
# start_window LOCALE: the window under wine in that locale, with a history
# of its own, once it shows the ready screen (kept as NAME.png). wine's
# server is kept between the runs (tools/windows/wine.sh), and its HID bus
# sees a receiver plugged after it started; when the receiver is still not
# listed after seen_limit, the window and the server are ended and the window
# started again in a fresh one.
start_window() {
  local locale=$1 name=$2 attempt
  for attempt in 1 2; do
    LANG=$locale LC_ALL=$locale "$wine_sh" "$prefix_root" "$deps" "$window" \
      --firmware "$firmware" --history "Z:${work//\//\\}\\history.jsonl" >>"$updater_log" 2>&1 &
    window_pid=$!
    pids+=("$window_pid")
    find_window "$wine_start_limit"
    try_screen "$name" "$seen_limit" ready ready-caption && return 0
    [ "$attempt" = 2 ] && fail "$name: the ready screen did not show within $seen_limit s; last seen: $seen"
    echo "the receiver is not listed after $seen_limit s ($seen); wine's server is ended"
    end_window
    "$wine_sh" "$prefix_root" "$deps" --stop
  done
}
# end_window: the window ended, and gone from the display, so that the next
# run finds its own window.
end_window() {
  kill "$window_pid" 2>/dev/null
  for _ in $(seq 100); do kill -0 "$window_pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$window_pid" 2>/dev/null
  wait "$window_pid" 2>/dev/null
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^receiver-updater' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window of the run before stayed on the display"
}
end_run() {
  end_window
  kill "$receiver_pid" 2>/dev/null
  wait "$receiver_pid" 2>/dev/null
}

start_display
# A wine server the checks before left has its desktop on no display, where
# wine makes the window smaller than its 640 x 480 (608 x 456 was seen): the
# window gets a server of its own, whose desktop is on this display.
"$wine_sh" "$prefix_root" "$deps" --stop
echo "--- in English"
wine_let_go
# No unrelated devices beside it (the backend's checks have them): wine's bus
# takes seconds under emulation to let go of each device pulled.
start_receiver --replug-delay-ms 300
start_window en_US.UTF-8 ready
click_update
wait_for_line '"event":"runApplication"' 180 || fail "no RunApplication reached the receiver"
grep -q '"event":"runApplication".*"complete":true' "$report" || fail "the image written was not complete"
[ "$(grep -c '"event":"runApplication"' "$report")" -eq 1 ] || fail "RunApplication came more than once"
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
echo "the run ended (${SECONDS} s)"

echo "--- in German, the receiver pulled mid-image"
wine_let_go
echo "wine let go of the receiver (${SECONDS} s)"
start_receiver --unplug "$pull_at_request"
probe_options=(--language de)
start_window de_DE.UTF-8 ready-de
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
