#!/usr/bin/env bash
# Installs what is missing, builds, and runs the viewer: ./run.sh [FILE [HTML]]
# Without a FILE the bundled example report is shown (when there is one).
# ./run.sh ds2012 [HTML]: runs the DS2012 demonstration (import of examples/ds2012 into a
# fresh family database and export into build/ds2012-demo) and shows the exported
# production report.
set -euo pipefail
cd "$(dirname "$0")"
./build.sh
args=("$@")
if [ ${#args[@]} -gt 0 ] && [ "${args[0]}" = "ds2012" ]; then
  QT_QPA_PLATFORM=offscreen ./build/demo/ds2012/ds2012_demo build/ds2012-demo
  args=(build/ds2012-demo/F_ODP_PROD_2021_export.xml "${args[@]:1}")
fi
if [ ${#args[@]} -eq 0 ] && [ -f examples/default.xml ]; then
  args=(examples/default.xml)
fi
exec ./build/app/tralvin-reader "${args[@]}"
