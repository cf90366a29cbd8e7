#!/usr/bin/env bash
# The udev rules file, as udev applies it to the virtual receiver, played as a
# uhid device and as a USB device (a USB HID gadget on dummy_hcd): the hidraw
# node of the boot-loader receiver gets the "uaccess" tag (so the logged-in
# user may open it); the normal-mode receiver's, which is never opened, does
# not, and no unrelated HID device's node does, not even one that shares a
# vendor or product ID.
#   check-rules.sh UHID_RECEIVER RULES_FILE
# Needs a writable /run (the rules are placed in /run/udev/rules.d).
set -uo pipefail
receiver=$1
rules=$2
export SYSTEMD_IGNORE_CHROOT=1

[ -f "$rules" ] || { echo "FAIL: no rules file at $rules"; exit 1; }
mkdir -p /run/udev/rules.d
cp "$rules" /run/udev/rules.d/

failures=0
report=$(mktemp)
# Each run: the number of hidraw nodes, then uhid-receiver's options. The
# unrelated devices are uhid devices either way, so they are checked once, and
# the two USB receivers, one in each mode, in one run: udevadm test takes
# seconds a node under emulation.
for run in "5 --transport uhid --identity boot-loader --unrelated 4" \
           "5 --transport uhid --identity normal --unrelated 4" \
           "2 --transport usb-gadget --receivers 2 --receiver identity=normal"; do
  read -r nodes options <<<"$run"
  # shellcheck disable=SC2086 # the options are words of their own
  "$receiver" $options >"$report" &
  pid=$!
  # A USB receiver is enumerated in a few seconds under emulation.
  for _ in $(seq 1200); do
    grep -q '"event":"ready"' "$report" && break
    sleep 0.1
  done
  if ! grep -q '"event":"ready"' "$report"; then
    echo "FAIL: uhid-receiver $options did not get ready"
    cat "$report"
    failures=$((failures + 1))
  fi
  checked=0
  while read -r line; do
    checked=$((checked + 1))
    mode=$(sed -n 's/.*"mode":"\([^"]*\)".*/\1/p' <<<"$line")
    path=$(sed -n 's/.*"path":"\([^"]*\)".*/\1/p' <<<"$line")
    ids=$(sed -n 's/.*"vendorId":"\([^"]*\)","productId":"\([^"]*\)".*/\1:\2/p' <<<"$line")
    node=/sys/class/hidraw/$(basename "$path")
    want=no
    [ "$mode" = bootloader ] && want=yes
    output=$(udevadm test --action=add "$node" 2>&1)
    got=no
    grep -Eq '^(CURRENT_)?TAGS=.*:uaccess:' <<<"$output" && got=yes
    if [ "$got" = "$want" ]; then
      echo "ok: ${options%% --[iru]*}: $mode $ids $path: uaccess $got"
    else
      echo "FAIL: ${options%% --[iru]*}: $mode $ids $path: uaccess $got, expected $want"
      echo "$output" | grep -E 'receiver-updater|uaccess|TAGS=|HID_ID|HID_NAME' | sed 's/^/    /'
      failures=$((failures + 1))
    fi
  done < <(grep '"event":"plugged"' "$report")
  if [ "$checked" -ne "$nodes" ]; then
    echo "FAIL: $checked hidraw nodes checked with $options, expected $nodes"
    failures=$((failures + 1))
  fi
  kill "$pid"
  wait "$pid"
done
rm -f "$report"
if [ "$failures" -eq 0 ]; then
  echo "all hidraw nodes tagged as expected"
else
  echo "note: the virtual receiver is a HID device without a USB parent, so a rule that"
  echo "matches only the USB device's ATTRS{idVendor}/ATTRS{idProduct} does not see it;"
  echo "the HID device's own name, KERNELS==\"0003:0416:A316.*\" (bus:vendor:product),"
  echo "is carried by a real receiver's HID device as well."
fi
exit $((failures > 0))
