# The steps of the guest's window checks (check-window.sh, the Linux window;
# check-window-wine.sh, the Windows one under wine), sourced by both: an X
# display, uhid-receiver, the window found by its title, screens judged by
# the screen probe, and window dumps taken from the click on and judged in
# order. The sourcing script sets `probe` (guest_screen_probe) and
# `artifacts` (the screenshots' folder) first; `probe_options` (such as
# --language de) says which pictures the window shows.

work=$(mktemp -d)
report=$work/receiver.jsonl
updater_log=$work/updater.log
mkdir -p "$artifacts"
probe_options=()
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# The probe's Qt, and the Linux window's, want a runtime folder of the user's.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
fail() {
  echo "FAIL: $*"
  echo "--- uhid-receiver reported:"; grep -v '"event":"request"' "$report"
  echo "--- the window printed:"; cat "$updater_log"
  exit 1
}
wait_for_line() {  # wait_for_line PATTERN SECONDS: in what uhid-receiver reported
  local i
  for ((i = 0; i < $2 * 10; i++)); do
    grep -q "$1" "$report" && return 0
    sleep 0.1
  done
  return 1
}

# start_display: Xvfb on :7, as DISPLAY.
start_display() {
  # -noreset: a server that resets whenever its last client leaves turns away
  # a client that connects during the reset.
  Xvfb :7 -screen 0 800x600x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S /tmp/.X11-unix/X7 ] && break; sleep 0.1; done
  [ -S /tmp/.X11-unix/X7 ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  export DISPLAY=:7
}

# start_receiver [OPTION]...: uhid-receiver ($receiver) with these options,
# reporting into $report (emptied), once it is ready; its process id in
# receiver_pid.
start_receiver() {
  "$receiver" "$@" >"$report" &
  receiver_pid=$!
  pids+=("$receiver_pid")
  # A USB receiver is enumerated in a few seconds under emulation.
  wait_for_line '"event":"ready"' 120 || fail "uhid-receiver did not get ready"
}

# find_window SECONDS: the window's id in wid, once it shows, and the box
# that confirms the firmware file named with --firmware closed (its title is
# "receiver-updater: " and a translated word). Return presses the box's OK;
# xdotool may then complain of the window it closed, so only the box's
# going counts.
find_window() {
  local box
  wid=$(timeout "$1" xdotool search --sync --onlyvisible --name '^receiver-updater$' | head -1)
  [ -n "$wid" ] || fail "the window did not appear within $1 s"
  echo "the window shows (${SECONDS} s)"
  box=$(timeout 60 xdotool search --sync --onlyvisible --name '^receiver-updater: ' | head -1)
  [ -n "$box" ] || fail "the firmware file was not confirmed"
  xdotool key --window "$box" Return >/dev/null 2>&1
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^receiver-updater: ' >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the confirmation box stayed"
}

# judge SHOT...: the probe's verdicts, one line a shot.
judge() { "$probe" "${probe_options[@]}" "$@"; }
# state_of VERDICT: "screen/caption/progress" of a verdict, in state (no
# process started: under emulation each costs time, and there are many frames).
state_of() {
  state=none/none/none
  if [[ $1 =~ screen=([a-z0-9-]+)\ caption=([a-z0-9-]+).*progress=([a-z]+) ]]; then
    state=${BASH_REMATCH[1]}/${BASH_REMATCH[2]}/${BASH_REMATCH[3]}
  fi
}

# try_screen NAME SECONDS SCREENS CAPTION: screenshots until the probe sees
# one of SCREENS (space-separated picture names) with CAPTION (none: no
# caption); the last is kept as NAME.png, its verdict in seen. Returns 1 if
# none did in time; wait_for_screen fails then.
try_screen() {
  local name=$1 screens=$3 caption=$4 state screen shown end=$((SECONDS + $2))
  seen=""
  while [ "$SECONDS" -le "$end" ]; do
    if xwd -silent -id "$wid" -out "$work/shot.xwd"; then
      seen=$(judge "$work/shot.xwd=$artifacts/$name.png")
      state_of "$seen"
      screen=${state%%/*} shown=${state#*/}
      if [[ " $screens " == *" $screen "* ]] && [ "${shown%/*}" = "$caption" ]; then
        echo "ok (${SECONDS} s): $name: $seen"
        return 0
      fi
    fi
    sleep 0.3
  done
  return 1
}
wait_for_screen() {
  try_screen "$@" || fail "$1: expected screen $3 with caption $4 within $2 s; last seen: $seen"
}

# click_update: "Update" clicked, and window dumps taken without pause from
# then on until stop_frames (xwd is far lighter than a PNG screenshot), so
# that a result screen, which stands for only four seconds, is caught however
# slow the guest is; they are judged afterwards (follow_frames).
click_update() {
  frames=$work/frames
  rm -rf "$frames" "$frames.txt"
  mkdir -p "$frames"
  touch "$frames.txt"
  last_judged=""
  xdotool mousemove --window "$wid" 45 436 click 1
  (
    n=0 name=""
    while :; do
      printf -v name %05d "$n"
      xwd -silent -id "$wid" -out "$frames/next.xwd" && mv "$frames/next.xwd" "$frames/$name.xwd"
      n=$((n + 1))
    done
  ) &
  capture_pid=$!
  pids+=("$capture_pid")
}
stop_frames() {
  kill "$capture_pid" 2>/dev/null
  wait "$capture_pid" 2>/dev/null
}

# judge_new_frames: the verdicts of the dumps not yet judged, added to
# $frames.txt in order.
judge_new_frames() {
  local -a new=()
  local file
  for file in "$frames"/[0-9]*.xwd; do
    [ -e "$file" ] && [ "$file" \> "${last_judged:-}" ] && new+=("$file")
  done
  [ ${#new[@]} -eq 0 ] && return 0
  judge "${new[@]}" >>"$frames.txt"
  last_judged=${new[-1]}
}

# wait_for_frame SECONDS PATTERN: until a dump's verdict matches PATTERN (an
# extended regular expression); returns 1 if none did in time. Every dump
# is judged, so that a screen that stands for a moment is not missed.
wait_for_frame() {
  local end=$((SECONDS + $1))
  while [ "$SECONDS" -le "$end" ]; do
    sleep 2
    judge_new_frames
    grep -Eq "$2" "$frames.txt" && return 0
  done
  return 1
}

# follow_frames NEVER STAGE=STATES...: the dumps in order must pass through
# each STAGE in turn, a frame whose "screen/caption/progress" matches STATES
# (an extended glob, such as "success/success-caption/full") standing for
# it, and kept as STAGE.png; the screen NEVER must not show at all.
follow_frames() {
  local never=$1 file result state last="" at=0 states
  shift
  local -a stages=("$@") copies=()
  judge_new_frames
  while read -r file result; do
    state_of "$result"
    [ "$state" = "$last" ] || echo "frame ${file##*/}: $state"
    last=$state
    [ "${state%%/*}" = "$never" ] && fail "the $never screen showed (frame ${file##*/})"
    [ "$at" -lt ${#stages[@]} ] || continue
    states=${stages[$at]#*=}
    # shellcheck disable=SC2053  # a pattern, meant unquoted
    if [[ $state == $states ]]; then
      copies+=("$file=$artifacts/${stages[$at]%%=*}.png")
      at=$((at + 1))
    fi
  done <"$frames.txt"
  [ ${#copies[@]} -eq 0 ] || judge "${copies[@]}" >/dev/null
  [ "$at" -eq ${#stages[@]} ] ||
    fail "the screens did not follow ${stages[*]%%=*} in turn (none stood for ${stages[$at]%%=*})"
}
