#!/usr/bin/env bash
# Installs what Astrolume needs on Debian 12 and builds it: the system packages
# (through apt-get, with sudo when not root), the page's npm packages from the lock
# file, then the page, the asset store and both executables.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake pkg-config
  libgtk-3-dev libwebkit2gtk-4.1-dev libsoup-3.0-dev libbrotli-dev libjson-glib-dev libgtest-dev
  gstreamer1.0-libav gstreamer1.0-plugins-good gstreamer1.0-plugins-base
  xvfb xauth x11-utils webkit2gtk-driver dbus-daemon fonts-dejavu-core
  locales  # the locale sources a host test builds a decimal-comma locale from
  librsvg2-bin  # draws the installed icons from their SVG sources
  dpkg-dev file  # cpack -G DEB: dpkg-shlibdeps reads the executable's libraries; dpkg-buildflags
  # the packaging test: validators, finding and picturing the installed program's window
  desktop-file-utils appstream lintian xdotool imagemagick libx11-dev
  sqlite3  # a test writes a stored value larger than the page may store into the engine's file
  clang libclang-rt-14-dev  # the fuzz targets: libFuzzer and the sanitizers' runtimes for clang
  stellarium-data xplanet  # the catalogues the reference values and the sky's places are checked against
  tzdata libgweather-4-common  # the zone and city tables of the observer's place are compared with them
  libindi-dev  # the telescope client: INDI's client library (libindiclient)
  indi-bin  # the tests' INDI server, its telescope simulator, indi_getprop
)

# Installed without what they recommend: devscripts alone would bring a mail server.
lean_packages=(
  devscripts  # hardening-check: the packaging test checks the executable's protections
)

not_installed() {
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || echo "$package"
  done
}
mapfile -t missing < <(not_installed "${packages[@]}")
mapfile -t missing_lean < <(not_installed "${lean_packages[@]}")
# Node.js may come from elsewhere than Debian (with npm bundled); any will do.
command -v npm >/dev/null || missing+=(nodejs npm)
if ((${#missing[@]} + ${#missing_lean[@]})); then
  echo "Installing system packages: ${missing[*]} ${missing_lean[*]}"
  sudo_cmd=()
  [[ $(id -u) -eq 0 ]] || sudo_cmd=(sudo)
  apt_install=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q)
  "${sudo_cmd[@]}" apt-get update -q
  if ((${#missing[@]})); then "${apt_install[@]}" "${missing[@]}"; fi
  if ((${#missing_lean[@]})); then "${apt_install[@]}" --no-install-recommends "${missing_lean[@]}"; fi
fi

# npm ci starts from the lock file every time; skip it while node_modules matches it.
if [[ ! -f node_modules/.package-lock.json ]] || ! cmp -s package-lock.json node_modules/.package-lock.json.copy 2>/dev/null; then
  npm ci --no-audit --no-fund
  cp package-lock.json node_modules/.package-lock.json.copy
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
