#!/usr/bin/env bash
# The assets figures: serving against plain Brotli decoding of the same blocks
# (store_bench), the executable's size, the page script's raw and compressed size
# and the time from the document's load to the console's first render.
#
#   xvfb-run -a -s "-screen 0 1920x1200x24" bench/assets.sh
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
cmake --build "$BUILD" -j2 --target astrolume astrolume-automation store_bench
echo "machine: $(machine_line)"
"$BUILD/bench/store_bench" "$BUILD/assets.store"
cd "$repo"
ASTROLUME_BUILD_DIR=$BUILD npx vitest run --config bench/assets.config.ts 2>&1 | grep -E "executable|first render|passed|failed"
