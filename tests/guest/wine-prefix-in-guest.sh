#!/usr/bin/env bash
# Runs in the guest: makes prefixes of the guest's own for the wine prefixes
# the host made in SHARED_ROOT before the boot (boot-windows.sh), and prints
# the folder that holds them, a PREFIX_ROOT for tools/windows/wine.sh.
#   wine-prefix-in-guest.sh SHARED_ROOT
# wine takes a prefix only from its owner, and the share keeps the host's,
# who need not be the guest's root. Each of the guest's own is a folder of
# its /tmp with the files at the top (the registry, 2 MB) copied and the
# folders (drive_c, some 700 MB, and dosdevices) linked to the share; made
# once a boot, under a temporary name renamed into place.
set -euo pipefail
shared=$1
root=${TMPDIR:-/tmp}/wine-prefixes
mkdir -p "$root"
found=0
for made in "$shared"/*/.made; do
  [ -f "$made" ] || continue
  found=1
  prefix=$(dirname "$made")
  own=$root/$(basename "$prefix")
  [ -f "$own/.made" ] && continue
  rm -rf "$own.making"
  mkdir "$own.making"
  for entry in "$prefix"/* "$prefix"/.[!.]*; do
    [ -e "$entry" ] || continue
    if [ -d "$entry" ]; then
      ln -s "$entry" "$own.making/"
    else
      cp "$entry" "$own.making/"
    fi
  done
  mv "$own.making" "$own"
done
[ "$found" = 1 ] || {
  echo "wine-prefix-in-guest.sh: no wine prefix was made in $shared before the boot (boot-windows.sh makes it)" >&2
  exit 1
}
echo "$root"
