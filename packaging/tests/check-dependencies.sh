#!/usr/bin/env bash
# The package's dependencies, as dpkg-shlibdeps computed them, can be met on
# this machine: apt-get only simulates the installation.
#   check-dependencies.sh PACKAGE.deb
set -uo pipefail
package=$(realpath "$1")
dpkg-deb --field "$package" Depends
output=$(apt-get install --simulate --no-install-recommends "$package" 2>&1)
status=$?
echo "$output"
if [ "$status" -ne 0 ] || grep -qi 'unmet\|broken packages' <<<"$output"; then
  echo "FAIL: apt-get cannot install the package (status $status)"
  exit 1
fi
grep -q '^Inst receiver-updater ' <<<"$output" || { echo "FAIL: apt-get would not install receiver-updater"; exit 1; }
echo "ok: every dependency can be met"
