#!/usr/bin/env bash
# Takes a picture of the main window as a Linux user sees it: the program runs on a virtual
# X server (Xvfb) with the machine's default fonts and no network access to the update
# server, and the window alone is captured into a PNG file.
#
#   scripts/screenshot-main-window.sh [OUTPUT.png] [-- ENV=VALUE ...]
#
# OUTPUT defaults to docs/images/hlavni-okno.png. Settings after "--" are passed to the
# program, e.g. QT_SCALE_FACTOR=1.5 or QT_FONT_DPI=144 to see the window at 144 dpi.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="${1:-$ROOT/docs/images/hlavni-okno.png}"
[ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
SETTINGS=("$@")
BUILD="${BUILD_DIR:-$ROOT/build}"

"$ROOT/scripts/install-deps.sh" imagemagick x11-utils
if [ ! -x "$BUILD/app/tralvin-reader" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$BUILD" --target tralvin-reader
fi

# A free display number.
DISPLAY_NUMBER=99
while [ -e "/tmp/.X11-unix/X$DISPLAY_NUMBER" ] || [ -e "/tmp/.X$DISPLAY_NUMBER-lock" ]; do
  DISPLAY_NUMBER=$((DISPLAY_NUMBER + 1))
done
WORK="$(mktemp -d)"
XVFB_PID=""
PROGRAM_PID=""
cleanup() {
  [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
  xdpyinfo -display ":$DISPLAY_NUMBER" >/dev/null 2>&1 && break
  sleep 0.1
done

# The program's temporary folder is a private one; the update server is unreachable, so
# the window shows as it does offline.
env -u WAYLAND_DISPLAY DISPLAY=":$DISPLAY_NUMBER" QT_QPA_PLATFORM=xcb TMPDIR="$WORK" \
  http_proxy=http://127.0.0.1:1 HTTP_PROXY=http://127.0.0.1:1 "${SETTINGS[@]}" \
  "$BUILD/app/tralvin-reader" >"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!

WINDOW=""
for _ in $(seq 100); do
  WINDOW="$(xwininfo -display ":$DISPLAY_NUMBER" -root -children 2>/dev/null \
    | awk '/"Tralvin Reader - / { print $1; exit }')"
  [ -n "$WINDOW" ] && break
  sleep 0.1
done
if [ -z "$WINDOW" ]; then
  echo "The main window did not appear:" >&2
  cat "$WORK/program.log" >&2
  exit 1
fi
sleep 1 # let it paint
mkdir -p "$(dirname "$OUT")"
import -display ":$DISPLAY_NUMBER" -window "$WINDOW" "$OUT"
echo "$OUT"
