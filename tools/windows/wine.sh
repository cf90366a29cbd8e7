#!/usr/bin/env bash
# Runs a Windows program of the build under wine: the windows preset's
# CMAKE_CROSSCOMPILING_EMULATOR, for the tests and for the build's own tools.
#   wine.sh PREFIX_ROOT DEPS PROGRAM [ARG]...
#   wine.sh PREFIX_ROOT DEPS --prepare      makes the prefix if missing, and ends
#   wine.sh PREFIX_ROOT DEPS --stop         ends the prefix's wine server and its programs
# PREFIX_ROOT holds the wine prefixes, one for each wine version, each made
# once (wineboot, about 10 s) in a temporary folder and renamed into place
# under a lock, never the user's ~/.wine; DEPS is the prefix of the Windows
# libraries (tools/windows/build-deps.sh), whose bin/ holds Qt's DLLs. The
# toolchain passes both at configure, as the tests run in homes of their own.
# In the prefix, wine's HID bus reads hidraw: its SDL bus, which would fail
# without libSDL2 and keep the udev bus from starting, is turned off.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: wine.sh PREFIX_ROOT DEPS PROGRAM [ARG]... | --prepare | --stop" >&2; exit 2; }
prefix_root=$1 deps=$2
shift 2

wine_version=$(wine --version 2>/dev/null) || { echo "wine.sh: wine is missing (apt-get install wine wine64)" >&2; exit 127; }
export WINEPREFIX=$prefix_root/${wine_version// /-}
# No offer to install wine's Mono and Gecko, no debugging chatter on stderr.
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=${WINEDEBUG:--all}
# Qt's DLLs and the mingw runtime (libstdc++, libgcc, winpthread).
export WINEPATH="$deps/bin;/usr/lib/gcc/x86_64-w64-mingw32/12-posix;/usr/x86_64-w64-mingw32/lib"

if [ "$1" = --stop ]; then
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  exit 0
fi
if [ ! -f "$WINEPREFIX/.made" ]; then
  mkdir -p "$prefix_root"
  exec 9>"$WINEPREFIX.lock"
  # Another run making it takes about 10 s.
  flock -w 300 9 || { echo "wine.sh: $WINEPREFIX.lock was held for 300 s" >&2; exit 1; }
  rm -rf "$WINEPREFIX".making.*  # a run killed while making it
  if [ ! -f "$WINEPREFIX/.made" ]; then
    making=$(mktemp -d "$WINEPREFIX.making.XXXXXX")
    trap 'rm -rf "$making"' EXIT
    # wineboot complains that syswow64's rundll32 is missing (there is no
    # 32-bit wine here), which does not matter to 64-bit programs.
    WINEPREFIX=$making wineboot -i >/dev/null 2>&1 || true
    WINEPREFIX=$making wine reg add 'HKLM\System\CurrentControlSet\Services\winebus' \
      /v 'Enable SDL' /t REG_DWORD /d 0 /f >/dev/null 2>&1
    WINEPREFIX=$making wineserver -w
    [ -f "$making/system.reg" ] || { echo "wine.sh: wineboot made no prefix in $making" >&2; exit 1; }
    touch "$making/.made"
    mv "$making" "$WINEPREFIX"
    trap - EXIT
  fi
  exec 9>&-
fi
[ "$1" = --prepare ] && exit 0
# One wine server for the programs that follow each other (a tier's tests,
# the build's generator, the guest's HID checks), kept 30 s past the last:
# each start then costs milliseconds (about 2 s under emulation), not the
# seconds of starting wine's services again (about 10 s under emulation).
# It exits by itself. wineserver exits with 2 when one is running already;
# only the caller that started it starts the services, here, apart from the
# caller's output: started by the program, they would hold its output open
# for as long as the server lives, and the caller, waiting for the output to
# end, would wait as long. A server kept so sees receivers plugged in after
# it: its HID bus follows udev's events.
server_status=0
wineserver -p30 </dev/null >/dev/null 2>&1 || server_status=$?
if [ "$server_status" -ne 2 ]; then
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
fi
exec wine "$@"
