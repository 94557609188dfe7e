#!/usr/bin/env bash
# Builds the release package dist/Vosktel-<version>-win-x64.zip: Vosktel.exe, the Japanese guide
# (docs/guide-ja.md) as a text file that Notepad reads, and SHA256SUMS. The same commit gives the
# same bytes in any folder at any time; the zip's times are those of SOURCE_DATE_EPOCH, by default
# the time of the last commit.
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
build=$root/build/release
guide=$root/docs/guide-ja.md

[ -f "$guide" ] || { echo "release.sh: the Japanese guide $guide is missing" >&2; exit 1; }
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
    { echo "release.sh: not a git checkout: set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH

scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j 2 --target Vosktel

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
package=$root/dist/Vosktel-$version-win-x64.zip
mkdir -p dist
python3 scripts/package-release.py "$build/platform/win32/Vosktel.exe" "$guide" "$package"
echo "Release package: ${package#"$root/"}"
