#!/usr/bin/env bash
# Runs usb_exchange_bench in the qemu guest, where the USB gadget stack is
# (see docs/testing.md, "Tests on the real HID stack"), with udev running as for the
# guest checks; the runner says which accelerator qemu had. The guest's
# kernel keeps time on the TSC, as a real machine's does (see
# docs/usb-stack.md, "The USB bench"); the checks' guests keep the default.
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
  echo "guest clock source: $(cat /sys/devices/system/clocksource/clocksource0/current_clocksource)"
  "$build/bench/usb/usb_exchange_bench" "$@"
  exit
fi
# The runner says which accelerator the guest ran on. Under TCG the guest
# finds its two CPUs' TSCs out of step and falls back to the HPET, an emulated
# device that every clock read of the kernel and of the programs goes
# through, with a system call each: tsc=reliable keeps it on the TSC.
"$here/../../tools/guest/run-in-guest.sh" --timeout 1200 --kernel-option tsc=reliable --share "$build" -- "$here/run-usb-bench.sh" "$build" --in-guest "$@"
