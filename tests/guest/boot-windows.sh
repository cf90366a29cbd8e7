#!/usr/bin/env bash
# Boots the guest for the Windows programs' checks (WindowsTest.cpp) once
# wine's prefix is made for them, here on the host: wineboot takes about
# 10 s here, where under emulation it took some two minutes of the first
# check. The prefix is made afresh for each boot, in PREFIX_ROOT on the
# test's writable share.
#   boot-windows.sh PROGRAMS PREFIX_ROOT BOOT.SH-ARGUMENT...
# PROGRAMS is the Windows build's guest-windows.txt (its wine and deps lines
# name tools/windows/wine.sh and the Windows libraries).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
programs=$1
prefix_root=$2
shift 2

value() { sed -n "s/^$1\t//p" "$programs" | head -n 1; }
wine=$(value wine)
deps=$(value deps)
[ -n "$wine" ] && [ -n "$deps" ] || { echo "boot-windows.sh: $programs names no wine or no deps"; exit 1; }
start=$(date +%s)
rm -rf "$prefix_root"
"$wine" "$prefix_root" "$deps" --prepare || { echo "boot-windows.sh: wine's prefix could not be made in $prefix_root"; exit 1; }
echo "boot-windows.sh: wine's prefix made in $(( $(date +%s) - start )) s"
exec "$here/boot.sh" "$@"
