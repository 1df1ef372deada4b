#!/usr/bin/env bash
# Start-up, watched from outside the programs: exec -> first painted frame of the
# window, how long it stood mapped but black or blank, and (Astrolume, Chromium)
# click on the boot screen -> first frame of the console's index view.
#
#   xvfb-run -a -s "-screen 0 1920x1200x24" bench/start.sh [runs]
#
# Ten interleaved rounds by default (floor, Astrolume, Chromium, floor, …), each
# program with a home warmed by one untimed start (a returning user: GStreamer
# registry, font caches; Chromium still gets a fresh profile each time), then one
# round with empty homes (the very first start). PROGRAMS picks the programs and
# engine variants (see bench/lib/common.sh); by default the floor with the engine's
# own policy and with compositing off ("floor:never", as Astrolume draws), Astrolume
# and Chromium. BASELINE=path PROGRAMS="… baseline" adds an earlier build. Prints a
# table of medians and ratios to the floor.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
runs=${1:-10}
programs=${PROGRAMS:-floor floor:never astrolume chromium}

bench_packages
bench_build
start_server
trap stop_server EXIT
detector=$BUILD/bench/firstframe
results=$WORK/start.txt
: >"$results"
echo "machine: $(machine_line)"

measure() { # kind program home
  local args=()
  [ "${2%%:*}" = floor ] || args=(--click 640,420 --index 0a0c0f)
  local line
  # shellcheck disable=SC2046
  line=$(with_home "$3" env $(program_env "$2") "$detector" --timeout 60 "${args[@]}" -- $(program_command "$2" "$3") 2>/dev/null || true)
  echo "$1 $2 $line" | tee -a "$results"
}

for program in $programs; do measure warmup "$program" "$WORK/warm-${program//:/-}" >/dev/null; done
for run in $(seq "$runs"); do
  for program in $programs; do measure warm "$program" "$WORK/warm-${program//:/-}"; done
done
for program in $programs; do measure cold "$program" "$WORK/cold-${program//:/-}"; done

value() { sed -n "s/.*$1=\([-0-9]*\).*/\1/p"; }
# The values that were seen: the detector writes -1 for a moment it did not see.
seen() { grep -v '^-' || true; }
echo
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "| program | warm: first frame ms | blank/black ms | click → index ms | cold: first frame ms | first frame ÷ floor (warm) |"
echo "|---|---|---|---|---|---|"
floor=$(grep "^warm floor " "$results" | value painted_ms | seen | median)
for program in $programs; do
  rows=$(grep "^warm $program " "$results")
  painted=$(value painted_ms <<<"$rows" | seen | median)
  black=$(value black_ms <<<"$rows" | seen | median)
  index=$(value index_ms <<<"$rows" | seen | median)
  cold=$(grep "^cold $program " "$results" | value painted_ms)
  ratio=$(awk -v a="$painted" -v b="$floor" 'BEGIN { if (b > 0 && a != "-") printf "%.2f", a / b; else print "-" }')
  echo "| $program | $painted | $black | $index | $cold | $ratio |"
done
echo "(raw lines: $results)"
