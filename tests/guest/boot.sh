#!/usr/bin/env bash
# Boots the guest once and runs every guest check in it; each check's outcome
# is then shown by its own test (show-result.sh).
#   boot.sh CHECKS ARTIFACTS RULES [RUN-IN-GUEST OPTION]...
# The options (--share DIR, --needs PATH) go to tools/guest/run-in-guest.sh:
# the build directory to share and the files the checks run or read.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checks=$1
artifacts=$2
rules=$3
shift 3
results=$artifacts/results

rm -rf "$results"
mkdir -p "$results"
start=$(date +%s)
"$here/../../tools/guest/run-in-guest.sh" --timeout 1500 --writable "$artifacts" \
  --needs "$checks" --needs "$rules" "$@" -- \
  "$here/in-guest.sh" "$checks" "$results" "$rules"
status=$?
echo "boot.sh: the guest ran for $(( $(date +%s) - start )) s"
[ "$status" -eq 0 ] || { echo "boot.sh: the guest checks could not be run (status $status)"; exit 1; }
missing=0
while IFS=$'\t' read -r name _; do
  [ -n "$name" ] || continue
  if [ -f "$results/$name.status" ]; then
    echo "boot.sh: $name: status $(cat "$results/$name.status"), $(cat "$results/$name.seconds") s"
  else
    echo "boot.sh: $name did not run"
    missing=1
  fi
done <"$checks"
exit "$missing"
