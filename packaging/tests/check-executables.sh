#!/usr/bin/env bash
# The packaged, stripped executables start from the unpacked tree on this
# machine's libraries: the window prints its usage (no display needed), the
# command-line tool its version.
#   check-executables.sh UNPACKED_ROOT VERSION
set -uo pipefail
root=$1
version=$2
failures=0

output=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/receiver-updater" --help 2>&1)
if [ $? -eq 0 ] && grep -q '^usage: receiver-updater' <<<"$output"; then
  echo "ok: receiver-updater --help"
else
  echo "FAIL: receiver-updater --help printed:"; echo "$output"
  failures=$((failures + 1))
fi

output=$("$root/usr/bin/receiver-updater-cli" --version 2>&1)
if [ $? -eq 0 ] && grep -qF "$version" <<<"$output"; then
  echo "ok: receiver-updater-cli --version: $output"
else
  echo "FAIL: receiver-updater-cli --version printed, expected $version in it:"; echo "$output"
  failures=$((failures + 1))
fi
exit $((failures > 0))
