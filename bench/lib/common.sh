# Shared by the benchmark scripts: tools, the three programs, a loopback server.
# Sourced, never run. Expects BUILD (the build folder) and a display (xvfb-run).

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD=${BUILD:-$repo/build}
WORK=${WORK:-$(mktemp -d /tmp/astrolume-bench.XXXXXX)}
mkdir -p "$WORK"

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

# Chromium and the detector's X libraries are for the benchmarks only, so they
# are installed here rather than by scripts/setup.sh.
bench_packages() {
  local missing=()
  for package in chromium libx11-dev libxext-dev libxtst-dev; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    as_root apt-get update
    as_root apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

bench_build() {
  [ -f "$BUILD/CMakeCache.txt" ] || cmake -S "$repo" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release
  cmake --build "$BUILD" -j2 --target astrolume
  # The detector is only configured once its X libraries are there.
  cmake -S "$repo" -B "$BUILD" >/dev/null
  cmake --build "$BUILD" -j2 --target bench_tools
}

# A static server of the same dist/ for Chromium; sets SERVER_PORT and SERVER_PID.
start_server() {
  SERVER_PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server --bind 127.0.0.1 "$SERVER_PORT" --directory "$repo/dist" >/dev/null 2>&1 &
  SERVER_PID=$!
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$SERVER_PORT/')" 2>/dev/null && return
    sleep 0.1
  done
  echo "the loopback server did not start" >&2
  return 1
}

stop_server() { [ -n "${SERVER_PID:-}" ] && kill "$SERVER_PID" 2>/dev/null || true; }

# A program is named floor, astrolume, baseline or chromium, optionally with a variant of
# the web engine's drawing: NAME:nocomp (WEBKIT_DISABLE_COMPOSITING_MODE=1), and
# for the floor NAME:never, NAME:on-demand, NAME:always (its acceleration policy).
program_env() {
  case $1 in
    *:nocomp) echo "WEBKIT_DISABLE_COMPOSITING_MODE=1" ;;
    floor:*) echo "FLOOR_ACCELERATION=${1#floor:}" ;;
  esac
}

# The command line of program $1, started with home $2.
program_command() {
  case ${1%%:*} in
    floor) echo "$BUILD/bench/floor" ;;
    astrolume) echo "$BUILD/astrolume" ;;
    # An earlier build to compare with, e.g. BASELINE=../main/build/astrolume.
    baseline) echo "${BASELINE:?BASELINE names the executable to compare with}" ;;
    chromium)
      # A fresh profile every time; the window placed where the others open.
      echo "chromium --app=http://127.0.0.1:$SERVER_PORT/ --user-data-dir=$2/chromium-profile-$RANDOM$RANDOM \
--disable-background-networking --no-first-run --no-default-browser-check --password-store=basic \
--no-sandbox --window-position=0,0 --window-size=1280,840" ;;
  esac
}

# Runs "$@" with home $1: HOME and the XDG folders inside it.
with_home() {
  local home=$1
  shift
  mkdir -p "$home"
  env HOME="$home" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" "$@"
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

machine_line() {
  echo "$(nproc) cores, $(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo), $(uname -r), load before: $(cut -d' ' -f1-3 /proc/loadavg)"
}
