#!/usr/bin/env bash
# Installs what is missing and builds everything into ./build (Ninja, all cores). BUILD_TYPE
# (default RelWithDebInfo) and DEBUG_INFO (lines, or full for every variable and type) choose
# the build.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DTRALVIN_DEBUG_INFO="${DEBUG_INFO:-lines}" >/dev/null
cmake --build build -j"$(nproc)"
