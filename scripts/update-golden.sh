#!/usr/bin/env bash
# Writes the golden pages (tests/golden/<year>/<fixture>.txt) anew from the prepared forms of
# every year's fixtures, after a deliberate change to templates, fillers or the report engine.
# Review the result with `git diff tests/golden` before committing: each changed line is a
# text that moved, changed or appeared on a printed sheet.
#   scripts/update-golden.sh [BUILD_DIR]      (default: build, as ./build.sh makes it)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
jobs="${JOBS:-$(nproc)}"
tests='Contract20[0-9][0-9]\.|GoldenPages'
cmake --build "$build" -j"$jobs"
export QT_QPA_PLATFORM=offscreen
# Writing: every comparison writes its file; the other checks of these tests still run.
TRALVIN_UPDATE_GOLDEN=1 ctest --test-dir "$build" -R "$tests" -j"$jobs" >/dev/null || true
git diff --stat -- tests/golden
git status --short -- tests/golden | grep '^??' || true
# Then the same tests as the suite runs them: anything but the pages that still fails shows here.
ctest --test-dir "$build" -R "$tests" -j"$jobs" --output-on-failure
