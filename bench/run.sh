#!/usr/bin/env bash
# Builds what the benchmarks need, runs them (natively and under Wine on a virtual display of
# their own), writes bench/results.md and prints its table. Exit code 1 when a target is missed.
# Build folders: build/bench-win, build/bench-native; Wine prefix and scratch: build/bench-run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
win=${VOSKTEL_BENCH_WIN:-$root/build/bench-win}
native=${VOSKTEL_BENCH_NATIVE:-$root/build/bench-native}
work=${VOSKTEL_BENCH_WORK:-$root/build/bench-run}
scripts/install-deps.sh

cmake -S . -B "$win" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
cmake --build "$win" -j2 --target Vosktel simhost bench_reference bench_reference_plain bench_driver
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVOSKTEL_SANITIZE=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$native" -j2 --target idle_cycle_bench

. scripts/wine-session.sh
wine_session_start "$work"
trap wine_session_stop EXIT
python3 bench/bench.py "$win" "$native" "$work" bench/results.md
