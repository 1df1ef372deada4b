#!/usr/bin/env bash
# Installs what is missing, builds everything and starts Astrolume.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
exec build/astrolume
