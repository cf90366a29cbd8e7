#!/usr/bin/env bash
# Stands in for qemu-system-x86_64 in the guest runner's tests, playing the
# accelerators a machine may have:
#   STAND_IN_KVM=hang    a KVM that accepts the guest and never runs it
#   STAND_IN_KVM=fail    a KVM that qemu cannot start on (it exits at once)
#   STAND_IN_TCG=real    the real qemu on TCG
#   STAND_IN_TCG=answer  a guest that runs at once and reports status 0
#   STAND_IN_TCG=silent  a guest that starts a check, then stops running
# Each start and its end go to STAND_IN_LOG as "ACCEL start|end SECONDS".
set -u
accel=tcg
serial=
work=
previous=
for arg in "$@"; do
  [ "$previous" = -accel ] && accel=$arg
  [ "$previous" = -serial ] && serial=${arg#file:}
  [ "$previous" = -append ] && work=$(sed -n 's/.*guest\.work=\([^ ]*\).*/\1/p' <<<"$arg")
  previous=$arg
done
log=${STAND_IN_LOG:-/dev/null}
echo "$accel start $(date +%s.%N)" >>"$log"
trap 'echo "$accel end $(date +%s.%N)" >>"$log"; exit 143' TERM
behaviour=${STAND_IN_TCG:-real}
[ "$accel" = kvm ] && behaviour=${STAND_IN_KVM:-hang}
case "$behaviour" in
  real) exec qemu-system-x86_64 "$@" ;;
  fail) echo "qemu-system-x86_64: failed to initialize kvm: Operation not permitted" >&2; exit 1 ;;
  answer) printf 'guest-init: started\nguest-init: command exited with status 0\n' >"$serial"
          echo 0 >"$work/status"
          echo "$accel end $(date +%s.%N)" >>"$log"
          exit 0 ;;
  silent) printf 'guest-init: started\nin-guest: hidraw ...\n' >"$serial" ;;
esac
# A guest that never runs, or stopped: nothing more is printed.
sleep 3600 &
wait
