#!/usr/bin/env bash
# Signs one Windows program or installer in place with Authenticode
# (osslsigncode), SHA-256, no time stamp (the build has no network).
#   sign.sh CERTIFICATE.pem KEY.pem FILE
set -euo pipefail
[ $# -eq 3 ] || { echo "usage: sign.sh CERTIFICATE.pem KEY.pem FILE" >&2; exit 2; }
certificate=$1 key=$2 file=$3
# Beside nothing that is packaged: the staging folder becomes the packages.
signed=$(mktemp "${TMPDIR:-/tmp}/receiver-updater-signing.XXXXXX")
trap 'rm -f "$signed"' EXIT
# osslsigncode writes a new file; it refuses to overwrite one.
rm -f "$signed"
osslsigncode sign -certs "$certificate" -key "$key" -h sha256 -n "Receiver Updater" \
  -in "$file" -out "$signed" >/dev/null
# Written over, not renamed: the file keeps its mode.
cat "$signed" >"$file"
