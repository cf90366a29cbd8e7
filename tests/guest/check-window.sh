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

work=$(mktemp -d)
report=$work/receiver.jsonl
updater_log=$work/updater.log
mkdir -p "$artifacts"
rm -f "$artifacts"/*.png
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- uhid-receiver reported:"; grep -v '"event":"request"' "$report"
  echo "--- receiver-updater printed:"; cat "$updater_log"
  exit 1
}
wait_for_line() {  # wait_for_line PATTERN SECONDS
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    grep -q "$1" "$report" && return 0
    sleep 0.1
  done
  return 1
}

display=:7
# -noreset: a server that resets whenever its last client leaves turns away
# a client that connects during the reset.
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S /tmp/.X11-unix/X7 ] && break; sleep 0.1; done
[ -S /tmp/.X11-unix/X7 ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=$display

"$receiver" --unrelated 2 "${receiver_options[@]}" >"$report" &
pids+=($!)
# A USB receiver is enumerated in a few seconds under emulation.
wait_for_line '"event":"ready"' 120 || fail "uhid-receiver did not get ready"

unset RECEIVER_UPDATER_EMULATOR
QT_QPA_PLATFORM=xcb "$updater" --firmware "$firmware" >"$updater_log" 2>&1 &
pids+=($!)
wid=$(timeout 60 xdotool search --sync --onlyvisible --name '^receiver-updater$' | head -1)
[ -n "$wid" ] || fail "the window did not appear"
box=$(timeout 60 xdotool search --sync --onlyvisible --name '^receiver-updater: firmware$' | head -1)
[ -n "$box" ] || fail "the firmware file was not confirmed"
# Return presses the box's OK; xdotool may then complain of the window it
# closed, so only the box's going counts.
xdotool key --window "$box" Return >/dev/null 2>&1
for _ in $(seq 100); do
  xdotool search --onlyvisible --name '^receiver-updater: firmware$' >/dev/null 2>&1 || break
  sleep 0.1
done
! xdotool search --onlyvisible --name '^receiver-updater: firmware$' >/dev/null 2>&1 || fail "the confirmation box stayed"

# wait_for_screen NAME SECONDS SCREENS CAPTION: screenshots until the probe
# sees one of SCREENS (space-separated picture names) with CAPTION (none: no
# caption).
wait_for_screen() {
  local name=$1 screens=$3 caption=$4 seen="" screen shown end=$((SECONDS + $2))
  while [ "$SECONDS" -le "$end" ]; do
    if xwd -silent -id "$wid" -out "$work/shot.xwd"; then
      seen=$("$probe" "$work/shot.xwd=$artifacts/$name.png")
      screen=$(sed -n 's/.*screen=\([a-z0-9-]*\).*/\1/p' <<<"$seen")
      shown=$(sed -n 's/.*caption=\([a-z0-9-]*\).*/\1/p' <<<"$seen")
      if [[ " $screens " == *" $screen "* ]] && [ "$shown" = "$caption" ]; then
        echo "ok (${SECONDS} s): $name: $seen"
        return 0
      fi
    fi
    sleep 0.3
  done
  fail "$name: expected screen $screens with caption $caption within $2 s; last seen: $seen"
}

# Window dumps taken without pause from the click on (xwd is far lighter
# than a PNG screenshot), so that the result screen, which stands for only
# four seconds, is caught however slow the guest is; they are looked at
# afterwards.
frames=$work/frames
mkdir -p "$frames"
capture() {
  local n=0
  while :; do
    xwd -silent -id "$wid" -out "$frames/next.xwd" && mv "$frames/next.xwd" "$frames/$(printf %05d $n).xwd"
    n=$((n + 1))
  done
}

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
wait_for_screen ready 60 ready ready-caption
xdotool mousemove --window "$wid" 45 436 click 1
capture &
capture_pid=$!
pids+=("$capture_pid")

wait_for_line '"event":"runApplication"' 180 || fail "no RunApplication reached the receiver"
echo "RunApplication after ${SECONDS} s:"
grep '"event":"runApplication"' "$report"
grep -q '"event":"runApplication".*"complete":true' "$report" || fail "the image written was not complete"
[ "$(grep -c '"event":"runApplication"' "$report")" -eq 1 ] || fail "RunApplication came more than once"

# Until the re-plug guide shows (the result pause and the re-probe come first).
end=$((SECONDS + 60))
replug=no
while [ "$SECONDS" -le "$end" ]; do
  sleep 2
  latest=$(ls "$frames"/[0-9]*.xwd 2>/dev/null | tail -1)
  [ -n "$latest" ] || continue
  if "$probe" "$latest" | grep -Eq 'screen=replug-guide-[12] caption=none '; then
    replug=yes
    break
  fi
done
kill "$capture_pid" 2>/dev/null
wait "$capture_pid" 2>/dev/null
echo "re-plug guide seen: $replug, after ${SECONDS} s"

# The frames in order must go: updating caption, success screen with its
# caption, re-plug guide; the failure screen never shows.
"$probe" "$frames"/[0-9]*.xwd >"$work/probed.txt"
stage=updating
declare -A kept=()
while read -r file result; do
  screen=$(sed -n 's/.*screen=\([a-z0-9-]*\).*/\1/p' <<<"$result")
  caption=$(sed -n 's/.*caption=\([a-z0-9-]*\).*/\1/p' <<<"$result")
  state="$screen/$caption"
  [ "$state" = "${last_state:-}" ] || echo "frame $(basename "$file"): screen $screen, caption $caption"
  last_state=$state
  [ "$screen" = failure ] && fail "the failure screen showed (frame $(basename "$file"))"
  case "$stage:$state" in
    updating:ready/updating-caption | updating:updating-[1-4]/updating-caption) kept[updating]=$file; stage=success ;;
    success:success/success-caption) kept[success]=$file; stage=replug ;;
    replug:replug-guide-[12]/none) kept[replug]=$file; stage=done ;;
  esac
done <"$work/probed.txt"
copies=()
for name in updating success replug; do
  [ -n "${kept[$name]:-}" ] && copies+=("${kept[$name]}=$artifacts/$name.png")
done
[ ${#copies[@]} -eq 0 ] || "$probe" "${copies[@]}" >/dev/null
[ "$replug" = yes ] || fail "the re-plug guide did not show within 60 s of RunApplication"
[ "$stage" = done ] || fail "the screens did not follow updating, success, re-plug guide (stopped before: $stage)"
echo "ok (${SECONDS} s): updating, success, re-plug guide, in that order; screenshots in $artifacts"
