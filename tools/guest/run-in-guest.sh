#!/usr/bin/env bash
# Runs one command inside a throw-away qemu guest that boots Debian's own
# kernel, so that tests meet the real kernel HID stack (uhid, hidraw) and udev
# on a machine without USB. The guest's root is this machine's root, shared
# read-only; /proc, /sys, /dev, /run and /tmp are fresh in the guest.
#
#   run-in-guest.sh [--timeout SECONDS] [--silence SECONDS] [--writable DIR]...
#                   [--share DIR]... [--needs PATH]... [--kernel-option OPTION]...
#                   [--] COMMAND [ARG]...
#
# The command runs as root in the current directory. The guest has fresh
# /tmp, /run, /proc, /sys and /dev, so files there are not seen inside unless
# shared:
#   --writable DIR  shared read-write at the same path, for whatever the
#                   command leaves behind;
#   --share DIR     shared read-only at the same path when it lies under /tmp
#                   or /run (a build directory there, say); elsewhere the root
#                   share shows it already. This project, and the current
#                   directory, are shared so without being asked.
#   --needs PATH    a file the command reads or runs; the guest is not booted
#                   when it would not see PATH (nor the command, when named
#                   by its path), and the message names it;
#   --kernel-option OPTION  one more word for the guest kernel's command line
#                   (a benchmark's clock source, say); the checks use none.
# The exit status is the command's; a guest that does not report one (it hung
# past the time-out, panicked, could not mount its root) or that could not be
# started fails with status 125, showing why.
#
# Two bounds stop a guest: --timeout (default 600 s) for the whole command, and
# --silence (default 90 s) for a guest whose console stays silent: the guest
# prints a heartbeat every few seconds, so a silent console means that the
# guest no longer runs. Either way the message gives the last console lines.
#
# The accelerator is chosen by evidence: where /dev/kvm can be opened, the
# guest starts on KVM, and a KVM guest that prints nothing within a short
# bound (some machines have a /dev/kvm that accepts a guest and never runs it)
# is stopped and started again on TCG, software emulation. Standard error says
# which one ran and why. The verdict is kept for the machine's current boot
# (keyed by its boot id), never longer. For tests, RUN_IN_GUEST_QEMU names the
# qemu program, RUN_IN_GUEST_KVM_DEVICE the KVM device to try and
# RUN_IN_GUEST_KVM_VERDICTS the file the verdicts are kept in.
#
# The kernel and the boot image are cached under
# ${XDG_CACHE_HOME:-$HOME/.cache}/receiver-updater-guest.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)

say() { echo "run-in-guest: $*" >&2; }
usage() {
  say "usage: run-in-guest.sh [--timeout SECONDS] [--silence SECONDS] [--writable DIR]... [--share DIR]... [--needs PATH]... [--kernel-option OPTION]... [--] COMMAND [ARG]..."
  exit 2
}
absolute() { realpath --canonicalize-missing --no-symlinks -- "$1"; }

timeout_seconds=600
silence_seconds=90
# A KVM guest prints its first line within a second or two; one that has said
# nothing after this long is taken for a KVM that does not run guests.
kvm_life_seconds=${RUN_IN_GUEST_KVM_LIFE_SECONDS:-20}
qemu=${RUN_IN_GUEST_QEMU:-qemu-system-x86_64}
kvm_device=${RUN_IN_GUEST_KVM_DEVICE:-/dev/kvm}
writable=()
readable=()
needed=()
kernel_options=()
while [ $# -gt 0 ]; do
  case "$1" in
    --timeout|--silence|--writable|--share|--needs|--kernel-option) [ $# -ge 2 ] || usage ;;&
    --timeout) timeout_seconds=$2; shift 2 ;;
    --silence) silence_seconds=$2; shift 2 ;;
    --writable) writable+=("$(cd "$2" && pwd)"); shift 2 ;;
    --share) readable+=("$(cd "$2" && pwd)"); shift 2 ;;
    --needs) needed+=("$(absolute "$2")"); shift 2 ;;
    --kernel-option)
      case "$2" in ''|*[[:space:]]*) say "a kernel option is one word: '$2'"; exit 2 ;; esac
      kernel_options+=("$2"); shift 2 ;;
    --) shift; break ;;
    -*) say "unknown option $1"; usage ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || usage
case "$1" in */*) needed+=("$(absolute "$1")") ;; esac

# The directories shared besides the root, each at its own path: the writable
# ones, and the rest of what the command needs that lies where the guest has
# fresh file systems of its own (a project checked out or built under /tmp or
# /run, as a CI clone may be).
hidden_in_guest() {  # hidden_in_guest PATH: whether the guest's own mounts cover PATH
  case "$1/" in /tmp/*|/run/*|/proc/*|/sys/*|/dev/*) return 0 ;; esac
  return 1
}
share_paths=()
share_modes=()
inside_share() {  # inside_share PATH: whether PATH lies in a shared directory
  local dir
  for dir in "${share_paths[@]}"; do
    case "$1/" in "$dir/"*) return 0 ;; esac
  done
  return 1
}
for dir in "${writable[@]}"; do
  share_paths+=("$dir")
  share_modes+=(rw)
done
for dir in "${readable[@]}" "$repo" "$PWD"; do
  if hidden_in_guest "$dir" && ! inside_share "$dir"; then
    share_paths+=("$dir")
    share_modes+=(ro)
  fi
done
for dir in "${share_paths[@]}"; do
  case "$dir" in *[[:space:]]*) say "a shared directory's path may not contain spaces: $dir"; exit 2 ;; esac
done

# A file the guest would not see fails now, not after a boot of some minutes
# as a check that cannot find its program.
for path in "${needed[@]}"; do
  if [ ! -e "$path" ]; then
    say "$path, which the command needs, does not exist"
    exit 125
  fi
  if hidden_in_guest "$path" && ! inside_share "$path"; then
    say "$path, which the command needs, is not visible inside the guest (its /tmp, /run and /dev are its own): share a directory holding it with --share"
    exit 125
  fi
done

# The guest's tools come from this machine's root, so they are installed here:
# qemu and busybox for the guest itself, udev and xwd for the checks run in it.
# shellcheck source=../packages.sh
source "$repo/tools/packages.sh"
updater_packages=(qemu-system-x86 busybox-static udev x11-apps)
install_missing_packages

# Modules the guest loads, in this order (virtio for the shares, 9p, then the
# HID core with uhid and the generic driver that gives uhid devices a hidraw,
# then the USB host and gadget stacks: configfs and libcomposite build USB
# gadgets, usb_f_hid gives one a HID function, dummy_hcd joins a software
# device controller to a software host controller, and usbhid drives what the
# host side finds). insmod resolves no dependencies: the order is theirs.
guest_modules=(virtio_ring virtio virtio_pci_legacy_dev virtio_pci_modern_dev virtio_pci
               netfs fscache 9pnet 9pnet_virtio 9p hid uhid hid-generic
               usb-common usbcore udc-core configfs libcomposite usb_f_hid dummy_hcd usbhid)
# Parameters a module is loaded with: four host and device controller pairs,
# so that four USB receivers each have a bus and port of their own.
declare -A guest_module_parameters=([dummy_hcd]="num=4")

cache=${XDG_CACHE_HOME:-${HOME:-/root}/.cache}/receiver-updater-guest
mkdir -p "$cache"

kernel_package() {
  apt-cache depends linux-image-amd64 2>/dev/null | sed -n 's/^ *Depends: \(linux-image-[^ ]*\)$/\1/p' | head -1
}

prepare_kernel() {  # prints the directory holding vmlinuz and modules/
  local package
  package=$(kernel_package)
  if [ -z "$package" ]; then
    apt-get update -qq >&2
    package=$(kernel_package)
  fi
  [ -n "$package" ] || { say "no kernel package found for this release"; return 1; }
  local dir=$cache/$package
  # A cache made before a module joined the list lacks that module.
  local m missing_module=no
  for m in "${guest_modules[@]}"; do
    [ -f "$dir/modules/$m.ko" ] || missing_module=yes
  done
  if [ ! -f "$dir/ready" ] || [ "$missing_module" = yes ]; then
    say "fetching $package"
    local tmp
    tmp=$(mktemp -d "$cache/fetch.XXXXXX")
    # Stale package lists may name a file the archive no longer has.
    (cd "$tmp" && { apt-get download "$package" >/dev/null 2>&1 \
                    || { apt-get update -qq >&2 && apt-get download "$package" >/dev/null 2>&1; }; }) \
      || { rm -rf "$tmp"; say "apt-get download $package failed"; return 1; }
    dpkg-deb -x "$tmp"/*.deb "$tmp/root"
    rm -rf "$dir" && mkdir -p "$dir/modules"
    cp "$tmp"/root/boot/vmlinuz-* "$dir/vmlinuz"
    local file
    for m in "${guest_modules[@]}"; do
      file=$(find "$tmp/root/lib/modules" -name "$m.ko" -o -name "$m.ko.xz" -o -name "$m.ko.zst" | head -1)
      [ -n "$file" ] || { rm -rf "$tmp"; say "module $m is not in $package"; return 1; }
      case "$file" in
        *.xz) xz -dc "$file" >"$dir/modules/$m.ko" ;;
        *.zst) zstd -qdc "$file" >"$dir/modules/$m.ko" ;;
        *) cp "$file" "$dir/modules/$m.ko" ;;
      esac
    done
    rm -rf "$tmp"
    touch "$dir/ready"
  fi
  echo "$dir"
}

# The guest's first process: loads the modules, mounts the shares, runs the
# command in a chroot and leaves its status in the work share.
init_script() {
  cat <<'EOF'
#!/bin/busybox sh
/bin/busybox mkdir -p /proc /sys /dev /usr/bin /usr/sbin /sbin /newroot
/bin/busybox --install -s
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
echo "guest-init: started"
fail() { echo "guest-init: $*"; poweroff -f; sleep 60; }
# The host stops a guest whose console stays silent: say that this one runs.
( while sleep 5; do echo "guest-init: alive"; done ) &
while read -r m parameters; do
  # shellcheck disable=SC2086 # the parameters are words of their own
  insmod "/modules/$m.ko" $parameters || echo "guest-init: loading $m failed"
done </modules.order
work=$(sed -n 's/.*guest\.work=\([^ ]*\).*/\1/p' /proc/cmdline)
[ -n "$work" ] || fail "no work directory given"
opts=trans=virtio,version=9p2000.L,msize=262144
mount -t 9p -o "$opts,ro,cache=loose" host /newroot || fail "mounting the root share failed"
mount -t proc proc /newroot/proc
mount -t sysfs sysfs /newroot/sys
# Where USB gadgets are built.
mount -t configfs configfs /newroot/sys/kernel/config 2>/dev/null
mount -t devtmpfs devtmpfs /newroot/dev
mkdir -p /newroot/dev/pts /newroot/dev/shm
ln -s /proc/self/fd /newroot/dev/fd
ln -s /proc/self/fd/0 /newroot/dev/stdin
ln -s /proc/self/fd/1 /newroot/dev/stdout
ln -s /proc/self/fd/2 /newroot/dev/stderr
mount -t devpts devpts /newroot/dev/pts
mount -t tmpfs -o mode=1777 tmpfs /newroot/dev/shm
mount -t tmpfs -o mode=755 tmpfs /newroot/run
mount -t tmpfs -o mode=1777 tmpfs /newroot/tmp
mkdir -p "/newroot$work" 2>/dev/null
mount -t 9p -o "$opts" work "/newroot$work" || fail "mounting the work share failed"
while read -r tag mode path; do
  mkdir -p "/newroot$path" 2>/dev/null
  mount -t 9p -o "$opts,$mode" "$tag" "/newroot$path" || fail "mounting $path failed"
done <"/newroot$work/mounts"
echo "guest-init: running the command"
chroot /newroot /bin/sh "$work/command.sh"
status=$?
echo "$status" >"/newroot$work/status"
echo "guest-init: command exited with status $status"
sync
poweroff -f
EOF
}

module_order() {  # the modules to load, one a line, each with its parameters
  local m
  for m in "${guest_modules[@]}"; do
    printf '%s %s\n' "$m" "${guest_module_parameters[$m]:-}"
  done
}

prepare_initramfs() {  # prepare_initramfs KERNEL_DIR; prints the image's path
  local kdir=$1
  local key
  key=$( { init_script; module_order; busybox 2>&1 | head -1; } | sha256sum | cut -c1-16)
  local image=$kdir/initramfs-$key.cpio
  if [ ! -f "$image" ]; then
    local tmp
    tmp=$(mktemp -d "$cache/initramfs.XXXXXX")
    mkdir -p "$tmp/bin" "$tmp/modules"
    cp "$(command -v busybox)" "$tmp/bin/busybox"
    cp "$kdir"/modules/*.ko "$tmp/modules/"
    module_order >"$tmp/modules.order"
    init_script >"$tmp/init"
    chmod 755 "$tmp/init"
    (cd "$tmp" && find . | busybox cpio -o -H newc >"$image.part" 2>/dev/null)
    mv "$image.part" "$image"
    rm -rf "$tmp"
  fi
  echo "$image"
}

exec 9>"$cache/lock"
flock 9
kernel_dir=$(prepare_kernel)
initramfs=$(prepare_initramfs "$kernel_dir")
flock -u 9

work=$(mktemp -d /tmp/receiver-updater-guest.XXXXXX)
trap 'rm -rf "$work"' EXIT
case "$work" in *[[:space:]]*) say "a shared directory's path may not contain spaces: $work"; exit 2 ;; esac

{
  echo 'export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin'
  echo 'export HOME=/tmp LANG=C.UTF-8'
  printf 'cd %q || { echo "run-in-guest: the current directory is not in the guest" >&2; exit 125; }\n' "$PWD"
  printf 'exec'
  printf ' %q' "$@"
  printf '\n'
} >"$work/command.sh"

qemu_option_value() { printf '%s' "${1//,/,,}"; }  # a comma in a qemu option's value is doubled
virtfs=(-virtfs "local,path=/,mount_tag=host,security_model=none,readonly=on,multidevs=remap"
        -virtfs "local,path=$(qemu_option_value "$work"),mount_tag=work,security_model=none,multidevs=remap")
# Shorter paths first, so that a share inside another is mounted over it.
: >"$work/mounts"
for i in "${!share_paths[@]}"; do
  printf '%s\t%s\n' "${#share_paths[$i]}" "$i"
done | sort -n -s | while IFS=$'\t' read -r _ i; do
  # The path last: it may hold spaces, which the guest's `read` keeps in its last field.
  echo "share$i ${share_modes[$i]} ${share_paths[$i]}"
done >"$work/mounts"
for i in "${!share_paths[@]}"; do
  readonly_option=""
  [ "${share_modes[$i]}" = ro ] && readonly_option=",readonly=on"
  virtfs+=(-virtfs "local,path=$(qemu_option_value "${share_paths[$i]}"),mount_tag=share$i,security_model=none${readonly_option},multidevs=remap")
done

# The accelerator's verdict for this boot of this machine, for this qemu and
# KVM device: "works" or "hangs". Never reused after a reboot or elsewhere.
boot_id=$(cat /proc/sys/kernel/random/boot_id 2>/dev/null || echo unknown)
verdict_key="$boot_id $kvm_device $(command -v "$qemu" || echo "$qemu")"
verdict_file=${RUN_IN_GUEST_KVM_VERDICTS:-$cache/kvm-verdicts}
kvm_verdict() {
  [ -f "$verdict_file" ] || return 0
  awk -v key="$verdict_key" 'substr($0, 1, length(key) + 1) == key " " { v = substr($0, length(key) + 2) } END { print v }' \
    "$verdict_file"
}
remember_kvm_verdict() {  # remember_kvm_verdict works|hangs
  local kept
  kept=$(grep -F -v -- "$verdict_key " "$verdict_file" 2>/dev/null | grep -F -- "$boot_id " || true)
  { [ -z "$kept" ] || printf '%s\n' "$kept"; echo "$verdict_key $1"; } >"$verdict_file.$$" \
    && mv "$verdict_file.$$" "$verdict_file"
}

console=$work/console
qemu_pid=
stop_qemu() {
  [ -n "$qemu_pid" ] || return 0
  kill -TERM "$qemu_pid" 2>/dev/null
  local waited=0
  while kill -0 "$qemu_pid" 2>/dev/null && [ "$waited" -lt 10 ]; do sleep 1; waited=$((waited + 1)); done
  kill -KILL "$qemu_pid" 2>/dev/null
  wait "$qemu_pid" 2>/dev/null
  qemu_pid=
}
trap 'stop_qemu; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM HUP

show_last_console_lines() {
  local running
  running=$(tr -d '\r' <"$console" | sed -n 's/^in-guest: \([^ ]*\) \.\.\.$/\1/p' | tail -1)
  [ -z "$running" ] || say "the check running last: $running"
  say "the last console lines:"
  tr -d '\r' <"$console" | grep -v '^guest-init: alive$' | tail -n 20 | sed 's/^/  | /' >&2
}

# run_guest ACCEL LIFE_SECONDS: boots the guest on ACCEL (kvm or tcg) and
# waits for it to end. Returns 0 when the guest powered off by itself, 3 when
# it printed nothing within LIFE_SECONDS (0: no such bound), 4 when it stayed
# silent for --silence seconds, 5 past --timeout, 6 when qemu ended before the
# guest printed anything (an accelerator qemu could not start, say).
run_guest() {
  local accel=$1 life_seconds=$2
  : >"$console"
  rm -f "$work/status"
  # no_timer_check: on a busy host an emulated CPU can miss the kernel's
  # IO-APIC timer check, and the kernel then panics at boot (seen on TCG).
  "$qemu" -nodefaults -no-user-config -display none -no-reboot \
    -accel "$accel" -m 1024 -smp 2 \
    -kernel "$kernel_dir/vmlinuz" -initrd "$initramfs" \
    -append "console=ttyS0 quiet loglevel=3 panic=-1 no_timer_check${kernel_options[*]:+ ${kernel_options[*]}} guest.work=$work" \
    -serial "file:$console" "${virtfs[@]}" </dev/null >"$work/qemu.log" 2>&1 &
  qemu_pid=$!
  local started=$SECONDS size last_size=0 last_change=$SECONDS alive=0
  while kill -0 "$qemu_pid" 2>/dev/null; do
    sleep 1
    size=$(stat -c %s "$console" 2>/dev/null || echo 0)
    if [ "$size" != "$last_size" ]; then
      last_size=$size
      last_change=$SECONDS
      alive=1
    fi
    if [ "$alive" = 0 ] && [ "$life_seconds" -gt 0 ] && [ $((SECONDS - started)) -ge "$life_seconds" ]; then
      stop_qemu
      return 3
    fi
    if [ $((SECONDS - last_change)) -ge "$silence_seconds" ]; then
      stop_qemu
      return 4
    fi
    if [ $((SECONDS - started)) -ge "$timeout_seconds" ]; then
      stop_qemu
      return 5
    fi
  done
  wait "$qemu_pid"
  qemu_status=$?
  qemu_pid=
  [ -s "$console" ] || return 6
  return 0
}

qemu_status=0
accel=tcg
why="$kvm_device cannot be opened"
if [ -r "$kvm_device" ] && [ -w "$kvm_device" ]; then
  case "$(kvm_verdict)" in
    hangs) why="a KVM guest on this machine showed no sign of life earlier since it booted" ;;
    *) accel=kvm; why="$kvm_device can be opened" ;;
  esac
fi
say "starting the guest on $accel ($why)"
set +e
run_guest "$accel" "$([ "$accel" = kvm ] && echo "$kvm_life_seconds" || echo 0)"
outcome=$?
if [ "$accel" = kvm ] && { [ "$outcome" -eq 3 ] || [ "$outcome" -eq 6 ]; }; then
  remember_kvm_verdict hangs
  if [ "$outcome" -eq 3 ]; then
    say "the KVM guest printed nothing within $kvm_life_seconds s and was stopped; starting again on tcg"
  else
    say "qemu ended on KVM before the guest printed anything (qemu status $qemu_status: $(tail -n 1 "$work/qemu.log")); starting again on tcg"
  fi
  accel=tcg
  run_guest tcg 0
  outcome=$?
elif [ "$accel" = kvm ]; then
  remember_kvm_verdict works
fi
set -e
say "the guest ran on $accel"

case "$outcome" in
  3|6) cat "$work/qemu.log" >&2
     say "the guest did not start (qemu status $qemu_status)"
     exit 125 ;;
  4) say "the guest printed nothing for ${silence_seconds} s and was stopped"
     show_last_console_lines
     exit 125 ;;
  5) say "the guest did not finish within ${timeout_seconds} s and was stopped"
     show_last_console_lines
     exit 125 ;;
esac
tr -d '\r' <"$console" | grep -v '^guest-init: alive$'
if [ ! -s "$work/status" ]; then
  cat "$work/qemu.log" >&2
  say "the guest ended (qemu status $qemu_status) without reporting the command's exit status"
  exit 125
fi
exit "$(cat "$work/status")"
