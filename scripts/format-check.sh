#!/usr/bin/env bash
# Checks that every C++ source the repository tracks is laid out as .clang-format says. Ends with a
# line in ctest's words ("N tests failed out of M"), which test.sh counts with the other runs.
set -uo pipefail
cd "$(dirname "$0")/.."

checked=0 failed=0
while IFS= read -r -d '' file; do
  checked=$((checked + 1))
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file (clang-format -i $file)"
    failed=$((failed + 1))
  fi
done < <(git ls-files -z -- '*.cpp' '*.h')

echo "format check: $((checked - failed)) of $checked files formatted"
# One counted check for the whole tree.
echo "$((failed > 0 ? 1 : 0)) tests failed out of 1"
[ "$failed" -eq 0 ]
