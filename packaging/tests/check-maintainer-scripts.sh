#!/usr/bin/env bash
# The package's postinst and postrm, run as dpkg runs them, against a udevadm
# that records its calls and fails: each script succeeds, and calls udevadm
# (reload, then a hidraw trigger) exactly when udev runs on this machine.
# Nothing on the machine changes: the real udevadm is never called.
#   check-maintainer-scripts.sh PACKAGE.deb
set -uo pipefail
package=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb --control "$package" "$work/control"
mkdir "$work/bin"
cat >"$work/bin/udevadm" <<'FAKE'
#!/bin/sh
echo "udevadm $*" >>"$UDEVADM_CALLS"
exit 1
FAKE
chmod +x "$work/bin/udevadm"

if [ -S /run/udev/control ]; then
  udev_runs=yes
  want_calls=$'udevadm control --reload-rules\nudevadm trigger --subsystem-match=hidraw --action=change'
else
  udev_runs=no
  want_calls=""
fi
failures=0
for run in "postinst configure" "postrm remove" "postrm purge" "postinst abort-upgrade" "postrm upgrade"; do
  read -r script action <<<"$run"
  want=$want_calls
  case "$action" in abort-upgrade|upgrade) want="" ;; esac  # the rule stays as it was
  calls=$work/calls
  : >"$calls"
  output=$(UDEVADM_CALLS=$calls PATH="$work/bin:$PATH" "$work/control/$script" "$action" 2>&1)
  status=$?
  got=$(cat "$calls")
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $script $action exited with status $status (udev running: $udev_runs):"; echo "$output"
    failures=$((failures + 1))
  elif [ "$got" != "$want" ]; then
    echo "FAIL: $script $action (udev running: $udev_runs) called:"; echo "${got:-nothing}"
    echo "expected:"; echo "${want:-nothing}"
    failures=$((failures + 1))
  else
    echo "ok: $script $action succeeds (udev running: $udev_runs, udevadm called $(grep -c . "$calls") times)"
  fi
done
exit $((failures > 0))
