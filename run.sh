#!/usr/bin/env bash
# Builds the Windows program, then runs it under Wine beside the simulated host and saves a
# screenshot to docs/screenshot.png. On a virtual display everything is stopped afterwards; on a
# real display (DISPLAY set) both programs are left running.
#   ./run.sh --screenshots   also builds the end-to-end tests and lets their look tests remake the
#                            README's screenshots (docs/*-96.png, docs/*-144.png) first
set -euo pipefail
cd "$(dirname "$0")"
root=$PWD
run_dir=$root/build/run

screenshots=no
case "${1:-}" in
  --screenshots) screenshots=yes ;;
  "") ;;
  *) echo "usage: $0 [--screenshots]" >&2; exit 2 ;;
esac

# The tool window's caption carries the version written in project() in CMakeLists.txt.
version=$(sed -n 's/^project(Vosktel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
caption="■Vosktel $version"

scripts/install-deps.sh
cmake -S . -B build/win -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=ON >/dev/null
cmake --build build/win -j 2 --target Vosktel simhost

# The program keeps its settings file beside itself: run a copy, so the build tree stays clean.
mkdir -p "$run_dir" docs
cp -u build/win/platform/win32/Vosktel.exe "$run_dir/Vosktel.exe"
cat >"$run_dir/simhost.cfg" <<'CFG'
register = yes
window = yes
quiescent = yes
fullname = C:\Program Files\Bricsys\BricsCAD V24 en_US\bricscad.exe
drawing = Drawing1.dwg | C:\work\Drawing1.dwg | 3
current = 0
CFG

. scripts/wine-session.sh
set +e  # the session's Wine helpers report their own states in their exit codes
wine_session_start "$run_dir" no
set -e
virtual=${WINE_SESSION_XVFB_PID:-}
if [ -n "$virtual" ]; then trap wine_session_stop EXIT; fi

win_path() { echo "Z:${1//\//\\}"; }

# Wine's RPC service may not answer the very first registration: try the host again then.
start_host() {
  local attempt
  for attempt in 1 2 3 4 5; do
    rm -f "$run_dir/simhost.log"
    wine "$root/build/win/tests/simhost/simhost.exe" "$(win_path "$run_dir/simhost.cfg")" \
      "$(win_path "$run_dir/simhost.log")" </dev/null >/dev/null 2>&1 &
    for _ in $(seq 100); do
      grep -q '^ready ' "$run_dir/simhost.log" 2>/dev/null && return 0
      grep -q '^exit ' "$run_dir/simhost.log" 2>/dev/null && break
      sleep 0.2
    done
    echo "simulated host not ready (attempt $attempt)" >&2
    sleep 2
  done
  return 1
}

# The X window that Wine made for a top-level window with this title, as "x y width height".
window_geometry() {
  local id
  id=$(xwininfo -root -tree 2>/dev/null | grep -F "\"$1\"" | head -1 | awk '{print $1}')
  [ -n "$id" ] || return 1
  xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /^ *Width/{w=$NF} /^ *Height/{h=$NF} END{print x, y, w, h}'
}

# The README's screenshots: the look tests leave them behind. They start their own copies of the
# tool and the host, so they run before this script starts its own.
if [ "$screenshots" = yes ]; then
  cmake --build build/win -j 2 --target e2e_tests
  shots=$run_dir/shots
  rm -rf "$shots" && mkdir -p "$shots"
  if ! VOSKTEL_SCREENSHOTS=$(win_path "$shots") wine build/win/tests/e2e/e2e_tests.exe --gtest_filter='LookTest.*' \
      </dev/null >"$run_dir/look-tests.log" 2>&1; then
    echo "some look tests failed (see $run_dir/look-tests.log)" >&2
  fi
  for shot in "$shots"/*.bmp; do
    [ -e "$shot" ] && convert "$shot" "docs/$(basename "${shot%.bmp}").png"
  done
fi

start_host
(cd "$run_dir" && wine "$run_dir/Vosktel.exe" </dev/null >/dev/null 2>&1 &)

tool=
for _ in $(seq 150); do
  tool=$(window_geometry "$caption") && break
  sleep 0.2
done
[ -n "$tool" ] || { echo "the tool window did not appear" >&2; exit 1; }
sleep 1  # let the first poll cycles colour the lamp

# Crop to the tool window and the host's main window together.
host=$(window_geometry "BricsCAD - simhost" || echo "$tool")
read -r tx ty tw th <<<"$tool"
read -r hx hy hw hh <<<"$host"
left=$((tx < hx ? tx : hx)); top=$((ty < hy ? ty : hy))
left=$((left < 0 ? 0 : left)); top=$((top < 0 ? 0 : top))
right=$((tx + tw > hx + hw ? tx + tw : hx + hw)); bottom=$((ty + th > hy + hh ? ty + th : hy + hh))
import -window root -crop "$((right - left))x$((bottom - top))+$left+$top" +repage docs/screenshot.png
echo "Screenshot: docs/screenshot.png (tool window at $tx,$ty, ${tw}x$th)"
if [ -z "$virtual" ]; then echo "Vosktel and the simulated host keep running on $DISPLAY."; fi
