# Sourced by test.sh and run.sh: a virtual X display and a Wine prefix with the host's ProgID
# registered, for one run. wine_session_start sets DISPLAY and WINEPREFIX; wine_session_stop
# ends every Wine process of the prefix and the display it started.

SIMHOST_CLSID='{6C1F5A2E-9B3D-4E7A-8C21-5D0E4B7F1A93}'

wine_session_start() {
  local root=$1 want_virtual=${2:-yes}
  export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
  export WINEPREFIX="$root/wine-prefix"
  WINE_SESSION_XVFB_PID=
  if [ "$want_virtual" = yes ] || [ -z "${DISPLAY:-}" ]; then
    local n=99
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    WINE_SESSION_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  fi
  rm -rf "$WINEPREFIX"
  # wineserver -p refuses to start without the prefix folder; the server wine starts instead
  # is not persistent and ends soon after the last program.
  mkdir -p "$WINEPREFIX"
  # Wine's helpers inherit the caller's pipes: keep them away from ctest's.
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot -i </dev/null >/dev/null 2>&1
  # After the prefix is first made, the service manager cannot start rpcss (cross-process COM
  # then fails with 0x800706ba): boot once more on a fresh server.
  wineserver -k </dev/null >/dev/null 2>&1
  wineserver -w </dev/null >/dev/null 2>&1
  wineserver -p </dev/null >/dev/null 2>&1
  wineboot </dev/null >/dev/null 2>&1
  wine reg add 'HKCR\BricscadApp.AcadApplication\CLSID' /ve /d "$SIMHOST_CLSID" /f </dev/null >/dev/null 2>&1
  # Tahoma is Wine's own (fonts-wine), which this Wine does not look for where Debian puts it;
  # for the Japanese captions it falls back to IPAGothic (fonts-ipafont-gothic).
  cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  local face
  for face in Tahoma 'Microsoft Sans Serif' System; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" \
      /t REG_MULTI_SZ /d 'ipag.ttf,IPAGothic' /f </dev/null >/dev/null 2>&1
  done
}

wine_session_stop() {
  wineserver -k </dev/null >/dev/null 2>&1 || true
  wineserver -w </dev/null >/dev/null 2>&1 || true
  if [ -n "${WINE_SESSION_XVFB_PID:-}" ]; then
    kill "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
    wait "$WINE_SESSION_XVFB_PID" 2>/dev/null || true
  fi
}
