#!/usr/bin/env bash
# The guest runner chooses its accelerator by evidence: a KVM that never runs
# the guest, or that qemu cannot start on, is given up within its bound and the
# guest runs on TCG and answers; the verdict is kept for the next run; a guest
# that stops running is stopped by the silence bound, naming the check that ran.
#   check-accelerator.sh
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runner=$here/../../tools/guest/run-in-guest.sh
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_in() {  # expect_in FILE TEXT CASE
  grep -qF -- "$2" "$1" || fail "$3: expected \"$2\" in $(basename "$1"):"$'\n'"$(cat "$1")"
}
life_seconds=4
# The KVM life bound, the 10 s the runner gives qemu to end after SIGTERM (a
# stand-in busy in a sleep answers SIGTERM only when the sleep ends, so all of
# it may pass), and 5 s of slack for a loaded machine.
qemu_end_seconds=10
decision_bound=$((life_seconds + qemu_end_seconds + 5))

# The verdicts about the stand-in's KVM stay in this test's own folder, not in
# the user's cache beside the real accelerator's.
export RUN_IN_GUEST_KVM_VERDICTS=$tmp/kvm-verdicts

# run CASE KVM TCG [RUNNER OPTION...] -- COMMAND...: one run with its own KVM
# stand-in device and log; leaves CASE.out, CASE.err, CASE.status, CASE.log.
run() {
  local name=$1 kvm=$2 tcg=$3
  shift 3
  : >"$tmp/kvm-$name"
  RUN_IN_GUEST_QEMU=$here/stand-in-qemu.sh RUN_IN_GUEST_KVM_DEVICE=$tmp/kvm-$name \
    RUN_IN_GUEST_KVM_LIFE_SECONDS=$life_seconds STAND_IN_KVM=$kvm STAND_IN_TCG=$tcg \
    STAND_IN_LOG=$tmp/$name.log "$runner" "$@" >"$tmp/$name.out" 2>"$tmp/$name.err"
  echo $? >"$tmp/$name.status"
  echo "--- $name: status $(cat "$tmp/$name.status")"
  cat "$tmp/$name.err"
}
seconds_between() {  # seconds_between LOG FIRST SECOND: whole seconds between two log events
  awk -v a="$2" -v b="$3" '$1" "$2 == a { t0 = $3 } $1" "$2 == b { t1 = $3 } END { printf "%d", t1 - t0 }' "$1"
}

# A KVM that never runs the guest, then one qemu cannot start on: both fall
# back to TCG, where the guest runs the command.
# The real guest answers once; the other runs' guests are stand-ins.
for kvm in hang fail; do
  tcg=answer
  [ "$kvm" = hang ] && tcg=real
  run "$kvm" "$kvm" "$tcg" --timeout 300 -- /bin/echo the guest answered
  [ "$(cat "$tmp/$kvm.status")" = 0 ] || fail "$kvm: status $(cat "$tmp/$kvm.status")"
  [ "$kvm" = fail ] || expect_in "$tmp/$kvm.out" "the guest answered" "$kvm"
  expect_in "$tmp/$kvm.err" "starting the guest on kvm" "$kvm"
  expect_in "$tmp/$kvm.err" "starting again on tcg" "$kvm"
  expect_in "$tmp/$kvm.err" "the guest ran on tcg" "$kvm"
  expect_in "$tmp/$kvm.log" "kvm start" "$kvm"
  expect_in "$tmp/$kvm.log" "tcg start" "$kvm"
done
expect_in "$tmp/hang.err" "printed nothing within $life_seconds s" hang
expect_in "$tmp/hang.log" "kvm end" hang
decided=$(seconds_between "$tmp/hang.log" "kvm start" "tcg start")
echo "hang: TCG started ${decided} s after KVM"
[ "$decided" -le "$decision_bound" ] || fail "hang: deciding took ${decided} s, more than ${decision_bound} s"

# The verdict is kept for this boot: the next run with the same device and
# qemu goes straight to TCG.
: >"$tmp/again.log"
RUN_IN_GUEST_QEMU=$here/stand-in-qemu.sh RUN_IN_GUEST_KVM_DEVICE=$tmp/kvm-hang \
  RUN_IN_GUEST_KVM_LIFE_SECONDS=$life_seconds STAND_IN_KVM=hang STAND_IN_TCG=answer \
  STAND_IN_LOG=$tmp/again.log "$runner" --timeout 300 -- /bin/true >"$tmp/again.out" 2>"$tmp/again.err"
status=$?
echo "--- again (same device): status $status"; cat "$tmp/again.err"
[ "$status" = 0 ] || fail "again: status $status"
expect_in "$tmp/again.err" "showed no sign of life earlier" again
if grep -q "kvm start" "$tmp/again.log"; then fail "again: KVM was tried although it hung before"; fi

# A guest that stops running in the middle of a check is stopped by the
# silence bound, and the message names the check and shows the console.
run silent fail silent --timeout 300 --silence 3 -- /bin/true
[ "$(cat "$tmp/silent.status")" = 125 ] || fail "silent: status $(cat "$tmp/silent.status"), expected 125"
expect_in "$tmp/silent.err" "printed nothing for 3 s and was stopped" silent
expect_in "$tmp/silent.err" "the check running last: hidraw" silent
expect_in "$tmp/silent.err" "| in-guest: hidraw ..." silent
expect_in "$tmp/silent.log" "tcg end" silent

echo "$failures failure(s)"
[ "$failures" = 0 ]
