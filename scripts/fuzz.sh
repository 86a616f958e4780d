#!/usr/bin/env bash
# Fuzzes the reading road for MINUTES minutes (default 10) with libFuzzer: builds the fuzz
# target with clang, AddressSanitizer and UndefinedBehaviorSanitizer into ./build-fuzz,
# seeds it with every report file of tests/fixtures and examples and with the sample
# envelopes of 2008-2011, and keeps what it learns in build-fuzz/corpus for the next run.
# The dictionary is fuzz/road/xml.dict with the element and attribute names of every year's
# binding descriptions. A finding is written to build-fuzz/findings/ and ends the run with a
# non-zero status; turn it into a fixture of the tests.
#
#   scripts/fuzz.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
minutes="${1:-10}"
./scripts/install-deps.sh

# The fuzzing toolchain is only needed here, not to build or test the program.
missing=()
for p in clang-14 libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRALVIN_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"${JOBS:-$(nproc)}" --target fuzz_road fuzz_seeds

mkdir -p build-fuzz/corpus build-fuzz/findings
rm -rf build-fuzz/seeds && mkdir build-fuzz/seeds
# Report files only: the template modules of the report engine's tests are no reports.
find tests/fixtures examples -name '*.xml' -not -path 'tests/fixtures/report/*' -not -path 'tests/fixtures/road/*' |
  while read -r f; do cp "$f" "build-fuzz/seeds/${f//\//_}"; done
build-fuzz/fuzz/road/fuzz_seeds build-fuzz/seeds

# Every element and attribute name a binding description declares, once.
{
  cat fuzz/road/xml.dict
  echo "# element and attribute names of the binding descriptions"
  find core years ds2012 \( -name '*.xbind' -o -name '*.xbset' \) -exec \
    awk '/^ +[^ #]/ && ($2 == "element" || $2 == "attribute") { print "\"" $1 "\"" }' {} + |
    sort -u | grep -vxF -f <(grep '^"' fuzz/road/xml.dict)
} >build-fuzz/road.dict

# No seed is cut: the longest input is the longest seed (at least 64 KiB).
max_len=$(find build-fuzz/seeds -type f -printf '%s\n' | sort -n | tail -1)
max_len=$((max_len > 65536 ? max_len : 65536))
QT_QPA_PLATFORM=offscreen build-fuzz/fuzz/road/fuzz_road build-fuzz/corpus build-fuzz/seeds \
  -dict=build-fuzz/road.dict -max_len="$max_len" -timeout=120 -rss_limit_mb=4096 \
  -artifact_prefix=build-fuzz/findings/ -print_final_stats=1 -max_total_time=$((minutes * 60))
