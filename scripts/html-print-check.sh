#!/usr/bin/env bash
# Prints an exported HTML report the way a user would from a browser (headless Chromium,
# "print to PDF" with the browser's own default paper) and lists the size and orientation
# of every printed sheet, so that a page spilling onto a second sheet or a landscape page
# shrunk onto portrait paper shows at once. With -png DIR every printed sheet is also
# rendered to DIR for looking at.
#
#   scripts/html-print-check.sh REPORT.html [-png DIR]
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
HTML="$(realpath "$1")"
shift
PNG_DIR=""
if [ "${1:-}" = "-png" ]; then PNG_DIR="$2"; fi

"$ROOT/scripts/install-deps.sh" chromium poppler-utils >/dev/null
BROWSER="$(command -v chromium || command -v chromium-browser)"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# Letter is the browser's default when the page states nothing: a report that states its
# paper prints on A4 all the same.
"$BROWSER" --headless --no-sandbox --disable-gpu --no-pdf-header-footer \
  --user-data-dir="$WORK/profile" --print-to-pdf="$WORK/print.pdf" "file://$HTML" 2>/dev/null

pages="$(pdfinfo "$WORK/print.pdf" | awk '/^Pages:/ {print $2}')"
echo "printed sheets: $pages"
pdfinfo -f 1 -l "$pages" "$WORK/print.pdf" | awk '/^Page +[0-9]+ size:/ {
  w = $4 * 25.4 / 72; h = $6 * 25.4 / 72
  printf "sheet %s: %.0f x %.0f mm %s\n", $2, w, h, (w > h ? "landscape" : "portrait") }'
if [ -n "$PNG_DIR" ]; then
  mkdir -p "$PNG_DIR"
  pdftoppm -r 50 -png "$WORK/print.pdf" "$PNG_DIR/sheet"
fi
