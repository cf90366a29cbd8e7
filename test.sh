#!/usr/bin/env bash
# Installs what is missing, then makes four builds and runs their tests, each
# build treating warnings as errors (UPDATER_WERROR):
#   build/           GCC: every test, the qemu guest's included;
#   build-sanitize/  GCC with AddressSanitizer and UndefinedBehaviorSanitizer:
#                    every test but the guest's;
#   build-clang/     clang with CMake's default generator (Makefiles),
#                    everything but the benchmarks: the unit tests;
#   build-fuzz/      clang: the fuzz targets, each run briefly.
#   ./test.sh           all four
#   ./test.sh --quick   build/ only
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

quick=0
for arg in "$@"; do
  case "$arg" in
    --quick) quick=1 ;;
    *) echo "usage: ./test.sh [--quick]" >&2; exit 2 ;;
  esac
done

# shellcheck source=tools/packages.sh
source tools/packages.sh
install_missing_packages

jobs=$(nproc)
# Compiler results are reused between clones of the project (CI builds a
# fresh clone each time): paths are hashed relative to the clone.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
build() {  # build DIR [cmake options...]; later options override earlier ones
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUPDATER_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}
started=$SECONDS
took() {  # took WHAT: how long WHAT took, from the last call
  echo "test.sh: $1 took $((SECONDS - started)) s"
  started=$SECONDS
}

build "$root/build"
took "the plain build"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")
took "the plain run's tests"

if [ "$quick" = 0 ]; then
  # -O1 and line tables only, as the sanitizers' own guides suggest: reports
  # keep their files and lines, and the build takes much less time.
  build "$root/build-sanitize" -DUPDATER_SANITIZE=ON -DUPDATER_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
  (cd "$root/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure -j "$jobs")
  took "the sanitizer build and its tests"
fi

if [ "$quick" = 0 ]; then
  # The second compiler keeps the code free of the warnings only it gives.
  # This build uses CMake's default generator, as a packager's or a new user's
  # plain `cmake` does, so that the Makefiles see every dependency between
  # targets that Ninja sees.
  # A directory an earlier version of this script configured for Ninja.
  if grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$' "$root/build-clang/CMakeCache.txt"; then
    rm -rf "$root/build-clang"
  fi
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-clang" -DCMAKE_BUILD_TYPE=Release -DUPDATER_WERROR=ON \
    -DUPDATER_BUILD_BENCH=OFF >/dev/null
  cmake --build "$root/build-clang" -j "$jobs"
  (cd "$root/build-clang" && ctest --output-on-failure -L unit -j "$jobs")
  took "the clang build (default generator) and its unit tests"
fi

if [ "$quick" = 0 ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DUPDATER_WERROR=ON -DUPDATER_FUZZ=ON -DUPDATER_BUILD_UI=OFF -DUPDATER_BUILD_BENCH=OFF >/dev/null
  cmake --build "$root/build-fuzz" -j "$jobs" --target fuzz_intel_hex fuzz_boot_loader
  (cd "$root/build-fuzz" && ctest --output-on-failure -L fuzz -j "$jobs")
  took "the fuzz build and its runs"
fi
