#!/usr/bin/env bash
# A packager's build with another valid image than the stand-in passes its own
# unit tests: makes such an image (tests/guest/make-image.py, the bytes the
# guest writes to USB receivers), configures and builds the project with it
# as UPDATER_FIRMWARE (without the window, which the unit tests do not need),
# checks that the build did not take it for the stand-in, and runs the unit
# tier. Everything goes into WORK.
#   check-other-image.sh SOURCE_DIR WORK [JOBS]
set -euo pipefail
source_dir=$1
work=$2
jobs=${3:-4}

rm -rf "$work"
mkdir -p "$work"
python3 "$source_dir/tests/guest/make-image.py" "$work/other.hex" "$work/other.fnv1a"
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUPDATER_BUILD_UI=OFF \
  -DUPDATER_FIRMWARE="$work/other.hex" >"$work/configure.log" 2>&1 || {
  cat "$work/configure.log"; echo "FAIL: the build with another image did not configure"; exit 1; }
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || {
  tail -n 40 "$work/build.log"; echo "FAIL: the build with another image did not build"; exit 1; }
grep -h "Built-in firmware" "$work/build.log"
if ! grep -qx 'set(UPDATER_FIRMWARE_IS_STAND_IN FALSE)' "$work/build/image/image-facts.cmake"; then
  cat "$work/build/image/image-facts.cmake"
  echo "FAIL: the build took another image for the stand-in"
  exit 1
fi
ctest --test-dir "$work/build" -L '^unit$' -j "$jobs" --output-on-failure | grep -E 'tests passed|tests failed|Failed|Total Test time'
