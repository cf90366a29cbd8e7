#!/usr/bin/env bash
# A configuration with another image than the stand-in and no device IDs is
# refused, saying why: another product on the same chip would get the image.
# The stand-in's own text needs none. Configures only, into WORK.
#   check-device-ids-needed.sh SOURCE_DIR WORK
set -euo pipefail
source_dir=$1
work=$2

rm -rf "$work"
mkdir -p "$work"
python3 "$source_dir/tests/guest/make-image.py" "$work/other.hex" "$work/other.fnv1a"
if cmake -S "$source_dir" -B "$work/refused" -G Ninja -DBUILD_TESTING=OFF -DUPDATER_BUILD_UI=OFF \
  -DUPDATER_FIRMWARE="$work/other.hex" >"$work/refused.log" 2>&1; then
  cat "$work/refused.log"; echo "FAIL: a real image without device IDs was configured"; exit 1
fi
# CMake wraps the message where its width says, which moves with the path's
# length: the words are compared with their spaces and line ends folded.
if ! tr -s '\n ' '  ' <"$work/refused.log" | grep -q 'UPDATER_FIRMWARE_DEVICE_IDS names no device ID.*Another product'; then
  cat "$work/refused.log"; echo "FAIL: the refusal does not say why"; exit 1
fi
cp "$source_dir/resources/firmware/application.hex" "$work/copy.hex"
cmake -S "$source_dir" -B "$work/stand-in" -G Ninja -DBUILD_TESTING=OFF -DUPDATER_BUILD_UI=OFF \
  -DUPDATER_FIRMWARE="$work/copy.hex" >"$work/stand-in.log" 2>&1 || {
  cat "$work/stand-in.log"; echo "FAIL: a copy of the stand-in asked for device IDs"; exit 1; }
echo "ok: a real image without device IDs is refused; the stand-in needs none"
