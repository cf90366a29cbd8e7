#!/usr/bin/env bash
# Installs what is missing, checks the code's layout, then makes five builds and runs their tests, each
# build treating warnings as errors (UPDATER_WERROR); each is a preset of
# CMakePresets.json:
#   build/           plain: GCC, every test, the qemu guest's included, and
#                    the benchmarks built;
#   build-sanitize/  sanitize: GCC with AddressSanitizer and
#                    UndefinedBehaviorSanitizer, every test but the guest's;
#   build-clang/     clang: clang with CMake's default generator (Makefiles),
#                    the quick tier (unit and component tests);
#   build-fuzz/      fuzz: clang, the fuzz targets, each run briefly;
#   build-windows/   windows: mingw-w64 for 64-bit Windows, the unit and
#                    component tiers under wine; its first configure on a
#                    machine builds Qt and the libraries from Debian's sources
#                    into the cache (tools/windows/build-deps.sh), once.
#   ./test.sh           all five
#   ./test.sh --quick   build/ and its quick tier only (the unit and component
#                       tests: under a minute once built); in a build/ already
#                       built, `ctest --preset quick` runs the same tests
#   ./test.sh --windows the Windows build and its tiers only
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

quick=0
windows_only=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    --windows) windows_only=1 ;;
    *) echo "usage: ./test.sh [--quick | --windows]" >&2; exit 2 ;;
  esac
done

# shellcheck source=tools/packages.sh
source tools/packages.sh
install_missing_packages

# The code's layout first, in a second: every C++ file of the checkout as
# clang-format 14 lays it out with the repository's .clang-format
# (`clang-format-14 -i FILE` mends one).
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
else
  echo "test.sh: not a git checkout: the code's layout is not checked" >&2
fi

jobs=$(nproc)
# Compiler results are reused between clones of the project (CI builds a
# fresh clone each time): paths are hashed relative to the clone.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
build() {  # build PRESET [CMAKE_ARG]...: configures and builds it
  cmake --preset "$@" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}
started=$SECONDS
took() {  # took WHAT: how long WHAT took, from the last call
  echo "test.sh: $1 took $((SECONDS - started)) s"
  started=$SECONDS
}

# The Windows build: the libraries' prefix (built once, then found in the
# cache in seconds), the programs, and the tests under wine in a prefix of
# the cache's own.
windows_tier() {
  cmake --preset windows >/dev/null
  took "the Windows libraries (tools/windows/build-deps.sh) and configure"
  cmake --build --preset windows -j "$jobs"
  ctest --preset windows -j "$jobs"
  took "the Windows build and its tests under wine"
  # The Windows programs on the real HID stack under wine, in the qemu
  # guest: the plain build's guest tests (guest.windows), told where this
  # build is. With --windows alone, only where build/ was made before.
  if [ -f "$root/build/CMakeCache.txt" ]; then
    cmake --preset plain -DUPDATER_WINDOWS_BUILD="$root/build-windows" >/dev/null
    cmake --build --preset plain -j "$jobs"
    # Once more in a fresh guest when it fails, saying so: under software
    # emulation on a busy machine, wine's HID bus has now and then been
    # later than the checks' bounds to see a receiver. A second failure fails.
    ctest --test-dir "$root/build" -R '^guest\.windows' --output-on-failure || {
      echo "test.sh: the Windows programs' checks in the guest failed; once more, in a fresh guest"
      ctest --test-dir "$root/build" -R '^guest\.windows' --output-on-failure
    }
    took "the Windows programs on the real HID stack in the guest"
  fi
}
if [ "$windows_only" = 1 ]; then
  windows_tier
  exit 0
fi

# The plain build's tests leave the Windows programs' guest tests to the
# Windows tier, which names its build for them.
build plain -DUPDATER_WINDOWS_BUILD=
took "the plain build"
if [ "$quick" = 1 ]; then
  ctest --preset quick -j "$jobs"
  took "the plain build's quick tier"
  exit 0
fi
ctest --preset plain -j "$jobs"
took "the plain run's tests"

build sanitize
ctest --preset sanitize -j "$jobs"
took "the sanitizer build and its tests"

# The second compiler keeps the code free of the warnings only it gives.
# This build uses CMake's default generator, as a packager's or a new user's
# plain `cmake` does, so that the Makefiles see every dependency between
# targets that Ninja sees.
# A directory an earlier version of this script configured for Ninja.
if grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$root/build-clang/CMakeCache.txt"; then
  rm -rf "$root/build-clang"
fi
build clang
ctest --preset clang -j "$jobs"
took "the clang build (default generator) and its quick tier"

build fuzz
ctest --preset fuzz -j "$jobs"
took "the fuzz build and its runs"

windows_tier
