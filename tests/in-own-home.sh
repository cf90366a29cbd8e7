#!/usr/bin/env bash
# Runs one test in a home of its own: HOME and the XDG base folders point into
# a fresh temporary folder, removed when the test ends, so that what the test
# and the programs it starts write (a desktop's caches, settings, records)
# never lands in the home of whoever runs the tests. Python leaves no byte
# code beside the test scripts either, and reads and writes UTF-8 whatever
# the locale of whoever runs them.
#   in-own-home.sh PROGRAM [ARG]...
set -u
home=$(mktemp -d "${TMPDIR:-/tmp}/receiver-updater-test.XXXXXX") || exit 125
trap 'rm -rf "$home"' EXIT
mkdir -m 0700 "$home/runtime"
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_CACHE_HOME=$home/.cache XDG_DATA_HOME=$home/.local/share \
  XDG_STATE_HOME=$home/.local/state XDG_RUNTIME_DIR=$home/runtime PYTHONDONTWRITEBYTECODE=1 PYTHONUTF8=1
"$@"
