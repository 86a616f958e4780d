#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# ./build-sanitize and runs every test there. Any memory error, leak or undefined
# behaviour fails the test that met it. Arguments go to ctest (for example -R Road).
# TARGETS="a b" builds only those targets (and what they need), for a run of their tests;
# JOBS sets the build and test jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

jobs="${JOBS:-$(nproc)}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

# The build runs instrumented programs too (the generators, the listing of the tests);
# leaks are looked for when the tests run.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRALVIN_SANITIZE=ON >/dev/null
read -r -a targets <<<"${TARGETS:-}"
ASAN_OPTIONS="detect_leaks=0" cmake --build build-sanitize -j"$jobs" ${targets[@]:+--target "${targets[@]}"}
# The runtime keeps no record of its own of the thread-local blocks of libraries loaded at
# run time: it guesses a block's bounds from a header an older glibc put before it, reads an
# ASan chunk header instead whenever the block begins 16 bytes into a page, and the leak
# checker then dies on the bogus range at exit ("Tracer caught signal 11"), as it did on the
# Firebird engine plugin's block. The blocks stay reachable through the threads' own vectors.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -j"$jobs" "$@"
