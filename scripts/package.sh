#!/usr/bin/env bash
# Builds the Debian package build/astrolume_<version>_<arch>.deb and its debug package
# build/astrolume-dbgsym_<version>_<arch>.ddeb: installs what the build needs, builds
# everything (scripts/setup.sh), then packs what `cmake --install` installs with CPack.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
(cd build && cpack -G DEB)
ls -l build/astrolume_*.deb build/astrolume-dbgsym_*.ddeb
