#!/usr/bin/env bash
# A packager's build with another valid image than the stand-in, its device
# IDs and a vendor's key: makes such an image (tests/guest/make-image.py, the
# bytes the guest writes to USB receivers), a key pair and the image's
# signature, configures and builds the project with them (without the window,
# which these tests do not need), checks that the build did not take the image
# for the stand-in, runs the unit tier, then the command line of that build
# against the emulator (tests/cli/keyed_build_test.py: an unsigned file
# refused, a signed one written, a file kept to the build's device IDs).
# Everything goes into WORK.
#   check-other-image.sh SOURCE_DIR WORK [JOBS]
set -euo pipefail
source_dir=$1
work=$2
jobs=${3:-4}
signify=$(command -v signify-openbsd || command -v signify)

rm -rf "$work"
mkdir -p "$work"
python3 "$source_dir/tests/guest/make-image.py" "$work/other.hex" "$work/other.fnv1a"
"$signify" -G -n -c "a vendor's key for this test only" -p "$work/vendor.pub" -s "$work/vendor.sec"
"$signify" -S -s "$work/vendor.sec" -m "$work/other.hex"
cmake -S "$source_dir" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUPDATER_BUILD_UI=OFF \
  -DUPDATER_FIRMWARE="$work/other.hex" -DUPDATER_FIRMWARE_DEVICE_IDS=00A31601 \
  -DUPDATER_FIRMWARE_KEYS="$work/vendor.pub" >"$work/configure.log" 2>&1 || {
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
python3 "$source_dir/tests/cli/keyed_build_test.py" --cli "$work/build/cli/receiver-updater-cli" \
  --emulator "$work/build/tools/receiver-emulator/receiver-emulator" --signify "$signify" --secret-key "$work/vendor.sec"
