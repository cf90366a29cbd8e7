#!/usr/bin/env bash
# Makes the Debian package of a build with CPack into OUT, checks its file
# name, links it as OUT/package.deb and unpacks it into OUT/root.
#   build-package.sh BUILD_DIR OUT NAME_STEM_FILE
# (NAME_STEM_FILE holds receiver-updater_<version>, as the build named it)
set -euo pipefail
build=$1
out=$2
stem=$(cat -- "$3")

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"; echo "FAIL: cpack did not make the package"; exit 1; }
expected=${stem}_$(dpkg --print-architecture).deb
made=$(cd "$out" && ls -- *.deb)
if [ "$made" != "$expected" ]; then
  echo "FAIL: the package is named $made, expected $expected"
  exit 1
fi
ln -s "$made" "$out/package.deb"
dpkg-deb --extract "$out/package.deb" "$out/root"
dpkg-deb --info "$out/package.deb"
