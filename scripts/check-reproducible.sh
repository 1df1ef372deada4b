#!/usr/bin/env bash
# Builds one commit twice, in two fresh clones in different folders, one after the other,
# and compares what a user receives: the asset store, both executables, the package and
# its debug package. Any difference fails the run and is listed (with diffoscope's
# account of it when diffoscope is installed). Neither build is told a date: each takes
# it from the commit, as a plain build does.
#
#   scripts/check-reproducible.sh [commit]     (default: HEAD; BUILD_JOBS=2 by default)
#
# Both folders are removed after a match and kept after a difference, for a closer look.
# Only committed files take part: work not yet committed is not in the clones.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
jobs=${BUILD_JOBS:-2}
work=$(mktemp -d "${TMPDIR:-/tmp}/astrolume-reproducible.XXXXXX")
# Folders of different names and depths: any path that reaches the output shows.
first=$work/first
second=$work/second/one/level/deeper

build_in() {
  local folder=$1
  echo "-- building $commit in $folder ($(date -u +%H:%M:%S))"
  git clone -q --no-checkout "$repo" "$folder"
  git -C "$folder" checkout -q --detach "$commit"
  (
    cd "$folder"
    npm ci --no-audit --no-fund --prefer-offline >/dev/null
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build build -j"$jobs" >/dev/null
    cd build && cpack -G DEB >/dev/null
  )
}

unset SOURCE_DATE_EPOCH
build_in "$first"
build_in "$second"

echo "-- comparing"
outputs=(build/assets.store build/astrolume build/astrolume-automation)
for package in "$first"/build/astrolume_*.deb "$first"/build/astrolume-dbgsym_*.ddeb; do
  outputs+=("build/$(basename "$package")")
done
different=()
for output in "${outputs[@]}"; do
  if [[ ! -f $first/$output || ! -f $second/$output ]]; then
    echo "missing: $output"
    different+=("$output")
  elif cmp -s "$first/$output" "$second/$output"; then
    echo "identical: $output ($(stat -c %s "$first/$output") bytes, sha256 $(sha256sum <"$first/$output" | cut -c1-16)…)"
  else
    echo "DIFFERENT: $output"
    different+=("$output")
    if command -v diffoscope >/dev/null; then
      diffoscope --text "$work/$(basename "$output").diffoscope.txt" "$first/$output" "$second/$output" || true
      echo "   diffoscope: $work/$(basename "$output").diffoscope.txt"
    fi
  fi
done

if ((${#different[@]})); then
  echo "not reproducible: ${different[*]}; both builds kept in $work" >&2
  exit 1
fi
rm -rf "$work"
echo "reproducible: ${#outputs[@]} outputs byte for byte identical"
