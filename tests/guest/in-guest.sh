#!/usr/bin/env bash
# Runs inside the guest: starts udev, then every check listed in CHECKS (one a
# line: a name, a tab, the command), each under its own time-out, leaving
# NAME.log, NAME.status and NAME.seconds in RESULTS.
#   in-guest.sh CHECKS RESULTS [RULES]
# Exits non-zero only when the checks could not be run at all.
set -uo pipefail
checks=$1
results=$2
rules=${3:-}
check_timeout=300

if [ -n "$rules" ] && [ -f "$rules" ]; then
  mkdir -p /run/udev/rules.d
  cp "$rules" /run/udev/rules.d/ || exit 1
fi
udevd=
for candidate in /lib/systemd/systemd-udevd /usr/lib/systemd/systemd-udevd; do
  [ -x "$candidate" ] && udevd=$candidate && break
done
[ -n "$udevd" ] || { echo "in-guest: systemd-udevd is not installed"; exit 1; }
# udevd and udevadm refuse to work in a chroot unless told that this one is meant.
export SYSTEMD_IGNORE_CHROOT=1
"$udevd" --daemon || { echo "in-guest: systemd-udevd did not start"; exit 1; }
udevadm settle --timeout=30

while IFS=$'\t' read -r name command; do
  [ -n "$name" ] || continue
  echo "in-guest: $name ..."
  start=$(date +%s)
  timeout --kill-after=10 "$check_timeout" bash -c "$command" >"$results/$name.log" 2>&1
  status=$?
  [ "$status" -eq 124 ] && echo "in-guest: $name did not finish within $check_timeout s" >>"$results/$name.log"
  echo $(( $(date +%s) - start )) >"$results/$name.seconds"
  echo "$status" >"$results/$name.status"
  echo "in-guest: $name exited with status $status after $(cat "$results/$name.seconds") s"
done <"$checks"

udevadm control --exit 2>/dev/null
exit 0
