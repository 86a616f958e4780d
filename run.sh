#!/usr/bin/env bash
# Installs what is missing, builds, and runs the viewer: ./run.sh [FILE [HTML]]
# Without a FILE the bundled example report is shown (when there is one).
set -euo pipefail
cd "$(dirname "$0")"
./build.sh
args=("$@")
if [ ${#args[@]} -eq 0 ] && [ -f examples/default.xml ]; then
  args=(examples/default.xml)
fi
exec ./build/app/tralvin-reader "${args[@]}"
