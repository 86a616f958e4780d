#!/usr/bin/env bash
# Writes the golden pages (tests/golden/<year>/<report>.txt) anew from the prepared forms of
# every year's fixtures, after a deliberate change to templates, fillers or the report engine.
# Review the result with `git diff tests/golden` before committing: each changed line is a
# text that moved, changed or appeared on a printed sheet.
#   scripts/update-golden.sh [BUILD_DIR]      (default: build, as ./build.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" -j"${JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen TRALVIN_UPDATE_GOLDEN=1
ctest --test-dir "$build" -R "Contract20[0-9][0-9]\.|GoldenPages" -j"${JOBS:-$(nproc)}" --output-on-failure >/dev/null || true
git status --short tests/golden
