#!/usr/bin/env bash
# The package's files, with their modes and owners, against the committed list
# (one "MODE OWNER PATH" a line).
#   check-contents.sh PACKAGE.deb EXPECTED_LIST
set -euo pipefail
package=$1
expected=$2
actual=$(dpkg-deb --contents "$package" | awk '{ print $1, $2, $6 }' | sort)
if ! diff -u <(grep -v '^#' "$expected" | sort) <(echo "$actual"); then
  echo "FAIL: the package's contents differ from $expected (- expected, + packaged)"
  exit 1
fi
echo "ok: $(echo "$actual" | wc -l) entries as listed"
