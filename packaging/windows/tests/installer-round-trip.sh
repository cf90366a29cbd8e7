#!/usr/bin/env bash
# The Windows installer and zip, made from this build with a throw-away
# certificate, tried under wine in a prefix of this test's own: the signatures
# verify; installed silently, the entry in the installed apps carries the
# version and the uninstaller, the Start menu has "Receiver Updater" (with the
# window), the installed command line starts from its folder alone, and so
# does the window on Xvfb, in English and in German (screenshots in
# ARTIFACTS); the zip holds the same files; uninstalled silently, nothing of
# it is left but the user's history.
#   installer-round-trip.sh BUILD_DIR VERSION IMAGE_FACTS WITH_WINDOW(0|1) ARTIFACTS
# VERSION is the project's; with the stand-in image (IMAGE_FACTS, the build's
# image-facts.cmake, says so) the packages' is VERSION~demo.
set -euo pipefail
[ $# -eq 5 ] || { echo "usage: installer-round-trip.sh BUILD_DIR VERSION IMAGE_FACTS WITH_WINDOW ARTIFACTS" >&2; exit 2; }
build=$1 version=$2 facts=$3 with_window=$4 artifacts=$5
package_version=$version
stand_in=0
if grep -q 'UPDATER_FIRMWARE_IS_STAND_IN TRUE' "$facts"; then
  package_version=$version~demo
  stand_in=1
fi
here=$(dirname "$(realpath "$0")")

work=$(mktemp -d "${TMPDIR:-/tmp}/installer-test.XXXXXX")
export WINEPREFIX=$work/prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
# The installed programs must find every DLL in their own folder: no path
# to the build's Qt or the compiler's runtime.
unset WINEPATH
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "installer-round-trip: $*" >&2; exit 1; }

openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Receiver Updater test signer" \
  -keyout "$work/key.pem" -out "$work/certificate.pem" 2>/dev/null
cpack --config "$build/CPackConfig.cmake" -B "$work/packages" \
  -D CPACK_UPDATER_SIGN_CERTIFICATE="$work/certificate.pem" -D CPACK_UPDATER_SIGN_KEY="$work/key.pem" >"$work/cpack.log" ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
installer=$work/packages/receiver-updater-$package_version-win64.exe
zip=$work/packages/receiver-updater-$package_version-win64.zip
[ -f "$installer" ] && [ -f "$zip" ] || fail "cpack made $(ls "$work/packages"), not the installer and the zip of $package_version"
verify() {
  osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" >"$work/verify.log" 2>&1 ||
    { cat "$work/verify.log" >&2; fail "$1 is not signed by the test's certificate"; }
}
verify "$installer"

wineboot -i >/dev/null 2>&1 || true
wineserver -w
[ -f "$WINEPREFIX/system.reg" ] || fail "wineboot made no prefix"
list_drive() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -print | LC_ALL=C sort); }
list_drive >"$work/before.txt"

wine "$installer" /S
wineserver -w
folder="$WINEPREFIX/drive_c/Program Files/Receiver Updater"
for file in receiver-updater-cli.exe Uninstall.exe Qt6Core.dll libstdc++-6.dll LICENSE.txt; do
  [ -f "$folder/$file" ] || fail "the installed folder lacks $file: $(ls "$folder" 2>&1)"
done
verify "$folder/receiver-updater-cli.exe"
verify "$folder/Uninstall.exe"

out=$(wine "C:\\Program Files\\Receiver Updater\\receiver-updater-cli.exe" --version | tr -d '\r')
case $out in
  *"$version"*) ;;
  *) fail "the installed receiver-updater-cli.exe --version printed: $out" ;;
esac

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Receiver Updater'
entry=$(wine reg query "$key" | tr -d '\r')
grep -Eq "DisplayVersion +REG_SZ +$package_version\$" <<<"$entry" ||
  fail "the installed apps' entry has not the version $package_version: $entry"
grep -Eq 'UninstallString +REG_SZ +.*Uninstall\.exe' <<<"$entry" || fail "the installed apps' entry has no uninstaller: $entry"
grep -Eq 'DisplayName +REG_SZ +Receiver Updater' <<<"$entry" || fail "the installed apps' entry is not named Receiver Updater: $entry"

shortcut=$(cd "$WINEPREFIX/drive_c" && find . -path '*/Start Menu/*' -name 'Receiver Updater.lnk')
if [ "$with_window" = 1 ]; then
  [ -n "$shortcut" ] || fail "no Start-menu entry Receiver Updater"
  # A window that carries the stand-in asks a real bus's user for the
  # receiver's firmware before it shows the ready screen: it is given a file
  # (the stand-in again, refused only when it would be written).
  firmware=()
  if [ "$stand_in" = 1 ]; then
    cp "$here/../../../resources/firmware/application.hex" "$work/firmware.hex"
    firmware=(--firmware "Z:$work/firmware.hex")
  fi
  for language in en de; do
    # A wine that is still running keeps the desktop it started with, which
    # for the commands above had no display: the window must start a new one.
    wineserver -w
    python3 "$here/installed_window.py" --window "$folder/receiver-updater.exe" --title 'receiver-updater.*' \
      --language "$language" --artifacts "$artifacts" "${firmware[@]}" || fail "the installed window did not start and close in $language"
  done
fi

# The zip: the same files, and its command line starts from where it was unpacked.
(cd "$folder" && find . -type f ! -name Uninstall.exe | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed.txt"
unzip -q "$zip" -d "$work/unzipped"
(cd "$work/unzipped" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$work/zipped.txt"
diff -u "$work/installed.txt" "$work/zipped.txt" >&2 || fail "the zip does not hold the installed files"
verify "$work/unzipped/receiver-updater-cli.exe"
case $(wine "$work/unzipped/receiver-updater-cli.exe" --version | tr -d '\r') in
  *"$version"*) ;;
  *) fail "the zip's receiver-updater-cli.exe --version did not say $version" ;;
esac

# The user's history, where the programs keep it, stays.
local_app_data=$(realpath "$(winepath -u "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")")
mkdir -p "$local_app_data/receiver-updater"
echo '{"result":"kept"}' >"$local_app_data/receiver-updater/history.jsonl"

wine "C:\\Program Files\\Receiver Updater\\Uninstall.exe" /S
wineserver -w
list_drive >"$work/after.txt"
history=./${local_app_data#"$(realpath "$WINEPREFIX/drive_c")/"}/receiver-updater
# The uninstaller runs from a copy of itself in the user's Temp folder, which
# Windows empties; that copy is not the program's.
left=$(LC_ALL=C comm -13 "$work/before.txt" "$work/after.txt" |
  grep -v -x -e "$history" -e "$history/history.jsonl" -e '\./users/[^/]*/Temp/~nsu[0-9]*\.tmp.*' || true)
[ -z "$left" ] || fail "the uninstaller left: $left"
[ -f "$local_app_data/receiver-updater/history.jsonl" ] || fail "the uninstaller took the user's history"
if wine reg query "$key" >/dev/null 2>&1; then
  fail "the installed apps' entry is still there"
fi
if wine reg query 'HKLM\Software\receiver-updater' >/dev/null 2>&1; then
  fail "the installer's own registry key is still there"
fi
echo "installer $(stat -c %s "$installer") bytes, zip $(stat -c %s "$zip") bytes," \
  "installed $(du -sb "$work/unzipped" | cut -f1) bytes"
