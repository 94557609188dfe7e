#!/usr/bin/env bash
# Installs what is missing, builds the native tests and the Windows program, and runs the unit
# tests (natively, under AddressSanitizer and UBSan), the checks of the release package and the
# end-to-end tests (under Wine).
set -uo pipefail
cd "$(dirname "$0")"
root=$PWD
scripts/install-deps.sh || exit 1

jobs=$(nproc)
cmake -S . -B build/native -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null || exit 1
cmake --build build/native -j "$jobs" || exit 1
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null || exit 1
cmake --build build/win -j "$jobs" || exit 1

ctest --test-dir build/native --output-on-failure -j "$jobs" | tee build/native-ctest.log
native_status=${PIPESTATUS[0]}

# Fuzz smoke runs: each libFuzzer target for a few seconds, in a clang build of its own.
fuzz_status=0
rm -f build/fuzz-ctest.log
fuzzer_probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if command -v clang++ >/dev/null &&
   echo "$fuzzer_probe" | clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVOSKTEL_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
  cmake --build build/fuzz -j "$jobs" || exit 1
  ctest --test-dir build/fuzz --output-on-failure -j "$jobs" | tee build/fuzz-ctest.log
  fuzz_status=${PIPESTATUS[0]}
else
  echo "clang++ -fsanitize=fuzzer does not link: fuzz smoke runs skipped"
fi

# The layout of the sources, as .clang-format describes it.
scripts/format-check.sh | tee build/format-check.log
format_status=${PIPESTATUS[0]}

# The release package, built twice from copies of the tree in two folders: the same bytes both times.
scripts/release-check.sh | tee build/release-check.log
release_status=${PIPESTATUS[0]}

. scripts/wine-session.sh
wine_session_start "$root/build/e2e"
trap wine_session_stop EXIT
ctest --test-dir build/win --output-on-failure --timeout 300 | tee build/e2e-ctest.log
e2e_status=${PIPESTATUS[0]}
wine_session_stop
trap - EXIT

# One closing line over all runs.
count() { grep -Eo "$1" "$2" | grep -Eo '[0-9]+' | head -1; }
passed=0 failed=0
for log in build/native-ctest.log build/fuzz-ctest.log build/format-check.log build/release-check.log build/e2e-ctest.log; do
  [ -f "$log" ] || continue
  total=$(count 'out of [0-9]+' "$log"); bad=$(count '[0-9]+ tests failed' "$log")
  total=${total:-0}; bad=${bad:-0}
  passed=$((passed + total - bad)); failed=$((failed + bad))
done
echo "$passed passed, $failed failed"
[ "$native_status" -eq 0 ] && [ "$fuzz_status" -eq 0 ] && [ "$format_status" -eq 0 ] && [ "$release_status" -eq 0 ] && [ "$e2e_status" -eq 0 ]
