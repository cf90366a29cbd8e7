#!/usr/bin/env bash
# Installs what is missing, builds, and starts receiver-updater.
#   ./run.sh             with receiver-emulator playing a receiver in boot-loader
#                        mode: the whole job (ready screen, "Update", progress,
#                        success, re-plug guide) with no hardware
#   ./run.sh --hardware  on the real HID bus
#   --firmware FILE.hex  writes that Intel HEX image instead of the built-in one
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

hardware=0
updater_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --hardware) hardware=1 ;;
    --firmware)
      [ $# -ge 2 ] || { echo "run.sh: --firmware needs a file" >&2; exit 2; }
      updater_args+=(--firmware "$(realpath -m -- "$2")"); shift ;;
    -h|--help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "usage: ./run.sh [--hardware] [--firmware FILE.hex]" >&2; exit 2 ;;
  esac
  shift
done

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "receiver-updater is a desktop window; start it from a desktop session." >&2
  exit 1
fi

# shellcheck source=tools/packages.sh
source tools/packages.sh
updater_packages=("${updater_build_packages[@]}")  # building is all it does
install_missing_packages

build="$root/build-run"  # the preset "run" (CMakePresets.json): no tests
cmake --preset run >/dev/null
cmake --build --preset run
updater="$build/ui/receiver-updater"

if [ "$hardware" = 1 ]; then
  unset RECEIVER_UPDATER_EMULATOR
  exec "$updater" "${updater_args[@]}"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/receiver-updater-run.XXXXXX")
socket="$work/receiver.sock"
"$build/tools/receiver-emulator/receiver-emulator" --socket "$socket" --state bootloader \
  </dev/null >"$work/emulator.log" 2>&1 &
emulator=$!
stop_emulator() {
  kill "$emulator" 2>/dev/null || true
  wait "$emulator" 2>/dev/null || true
  rm -rf "$work"
}
trap stop_emulator EXIT

for _ in $(seq 100); do
  grep -q '"listening"' "$work/emulator.log" 2>/dev/null && break
  kill -0 "$emulator" 2>/dev/null || { cat "$work/emulator.log" >&2; exit 1; }
  sleep 0.1
done
grep -q '"listening"' "$work/emulator.log" || { echo "run.sh: the emulator did not start" >&2; exit 1; }

echo "A receiver in boot-loader mode is plugged in (emulated). Press \"Update\"."
RECEIVER_UPDATER_EMULATOR="$socket" "$updater" "${updater_args[@]}"
