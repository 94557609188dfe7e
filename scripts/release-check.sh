#!/usr/bin/env bash
# Builds the release package twice, from two copies of the tree in two folders one after the other,
# and checks that both give the same bytes and that the zip holds what it should. Ends with a line
# in ctest's words ("N tests failed out of M"), which test.sh counts with the other runs.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first=$work/first
second=$work/a-second-copy-in-a-longer-path
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}

passed=0 failed=0
check() {
  local name=$1
  shift
  if "$@"; then
    echo "release check passed: $name"
    passed=$((passed + 1))
  else
    echo "release check FAILED: $name"
    failed=$((failed + 1))
  fi
}

build_copy() {
  mkdir -p "$1"
  tar -C "$root" --exclude=./build --exclude=./dist --exclude=./.git -cf - . | tar -xf - -C "$1"
  "$1/release.sh" >"$1.log" 2>&1 || { tail -5 "$1.log"; return 1; }
}

# Python's zipfile answers for what the zip holds, so that no unzip is needed.
zip_names() { python3 -c 'import sys, zipfile; print(*zipfile.ZipFile(sys.argv[1]).namelist())' "$1"; }
sums_match() {
  python3 - "$1" <<'PY'
import hashlib, sys, zipfile
archive = zipfile.ZipFile(sys.argv[1])
listed = dict(reversed(line.split("  ", 1)) for line in archive.read("SHA256SUMS").decode().splitlines())
files = {n: hashlib.sha256(archive.read(n)).hexdigest() for n in archive.namelist() if n != "SHA256SUMS"}
sys.exit(listed != files)
PY
}
guide_for_notepad() {
  python3 - "$1" <<'PY'
import sys, zipfile
text = zipfile.ZipFile(sys.argv[1]).read("Vosktel-guide-ja.txt")
lines = text.split(b"\r\n")
sys.exit(not (text.startswith(b"\xef\xbb\xbf") and text.endswith(b"\r\n") and all(b"\n" not in l and b"\r" not in l for l in lines)
              and text.decode("utf-8")))
PY
}
pe_time_stamp_zero() {
  python3 - "$1" <<'PY'
import struct, sys
data = open(sys.argv[1], "rb").read()
header = struct.unpack_from("<I", data, 0x3C)[0]
sys.exit(data[header:header + 4] != b"PE\0\0" or struct.unpack_from("<I", data, header + 8)[0] != 0)
PY
}
no_build_paths() { ! strings -a "$1" | grep -qF -e "$first" -e "$second" -e "$root"; }

exe=build/release/platform/win32/Vosktel.exe
check "the first copy builds its package" build_copy "$first"
sleep 1  # a second apart at least, so that a time stamp would show
check "the second copy builds its package" build_copy "$second"
package=$(cd "$first" && ls dist/Vosktel-*-win-x64.zip 2>/dev/null | head -1)
check "both give the same Vosktel.exe" cmp "$first/$exe" "$second/$exe"
check "both give the same zip" cmp "$first/$package" "$second/$package"
check "the zip holds SHA256SUMS, the guide and the exe" \
  test "$(zip_names "$first/$package")" = "SHA256SUMS Vosktel-guide-ja.txt Vosktel.exe"
check "SHA256SUMS matches the files" sums_match "$first/$package"
check "the guide is UTF-8 with a byte order mark and CRLF" guide_for_notepad "$first/$package"
check "the exe's PE header has no link time" pe_time_stamp_zero "$first/$exe"
check "the exe holds no build path" no_build_paths "$first/$exe"

total=$((passed + failed))
echo "$((total ? 100 * passed / total : 0))% tests passed, $failed tests failed out of $total"
[ "$failed" -eq 0 ]
