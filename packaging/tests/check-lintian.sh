#!/usr/bin/env bash
# lintian on the package: no error, and no warning but those accepted, each for
# the reason given next to it in ACCEPTED_TAGS ("tag  # why" a line).
#   check-lintian.sh PACKAGE.deb ACCEPTED_TAGS
set -euo pipefail
package=$1
accepted=$2
suppressed=$(mktemp)
trap 'rm -f "$suppressed"' EXIT
sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$accepted" >"$suppressed"
lintian --allow-root --fail-on error,warning --suppress-tags-from-file "$suppressed" \
  --display-info "$package"
echo "ok: lintian found no error and no warning but the accepted ones"
