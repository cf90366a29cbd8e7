#!/usr/bin/env bash
# Runs each fuzz target for a number of executions (default 10 million) over
# its committed corpus and prints libFuzzer's final figures. Inputs that crash
# are left as crash-* files in the build folder; add them to the corpus once
# the fault is fixed.
#   tools/fuzz/run-fuzzers.sh [RUNS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-10000000}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(intel-hex boot-loader)

build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DUPDATER_FUZZ=ON -DUPDATER_BUILD_UI=OFF -DUPDATER_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_intel_hex fuzz_boot_loader >/dev/null

for target in "${targets[@]}"; do
  exe=$build/tests/fuzz/fuzz_${target//-/_}
  scratch=$build/tests/fuzz/$target-long
  mkdir -p "$scratch"
  echo "== $target: $runs executions"
  (cd "$build/tests/fuzz" && "$exe" -runs="$runs" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "$scratch" "$root/tests/fuzz/corpus/$target" 2>&1 | grep -E '^stat::|^Done|ERROR|SUMMARY')
done
