#!/usr/bin/env bash
# Builds everything and runs every test suite: host units (CTest), page units
# (Vitest) and the real application driven through WebDriver under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

echo "== host units"
(cd build && ctest --output-on-failure)

echo "== page units"
npx tsc --noEmit
npx vitest run

echo "== the real application"
xvfb-run -a -s "-screen 0 1920x1200x24" npx vitest run --config tests/e2e/vitest.config.ts
