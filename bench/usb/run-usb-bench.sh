#!/usr/bin/env bash
# Runs usb_exchange_bench in the qemu guest, where the USB gadget stack is
# (see docs/testing.md, "Tests on the real HID stack"), with udev running as for the
# guest checks; the runner says which accelerator qemu had.
#   bench/usb/run-usb-bench.sh BUILD_DIR [BENCH_OPTION]...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
shift
if [ "${1:-}" = --in-guest ]; then
  shift
  export SYSTEMD_IGNORE_CHROOT=1
  /lib/systemd/systemd-udevd --daemon
  udevadm settle --timeout=30
  grep -q hypervisor /proc/cpuinfo && echo "guest CPU: $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
  "$build/bench/usb/usb_exchange_bench" "$@"
  exit
fi
# The runner says which accelerator the guest ran on.
"$here/../../tools/guest/run-in-guest.sh" --timeout 1200 --share "$build" -- "$here/run-usb-bench.sh" "$build" --in-guest "$@"
