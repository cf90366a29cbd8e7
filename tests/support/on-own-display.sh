#!/usr/bin/env bash
# Runs a command on an X display of its own: an Xvfb that picks a free
# display number itself (-displayfd, so parallel runs never race for one),
# ended when the command ends. The Windows build's window tests run so under
# wine, whose Qt has no offscreen platform.
#   on-own-display.sh COMMAND [ARG]...
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: on-own-display.sh COMMAND [ARG]..." >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "on-own-display.sh: Xvfb is missing (apt-get install xvfb)" >&2; exit 127; }

work=$(mktemp -d "${TMPDIR:-/tmp}/own-display.XXXXXX")
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
# Xvfb writes its number once it takes connections: about 0.2 s, bounded at 10 s.
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { echo "on-own-display.sh: Xvfb ended:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "on-own-display.sh: Xvfb gave no display within 10 s" >&2; exit 1; }
status=0
DISPLAY=:$(tr -d '[:space:]' <"$work/display") "$@" || status=$?
exit "$status"
