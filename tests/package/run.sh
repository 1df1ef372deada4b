#!/usr/bin/env bash
# The Debian package from end to end: builds it and its debug package, validates the
# launcher, the software-centre entry and the package, checks the packaged executable's
# protections, its split debug information and its command line, installs it with
# apt-get, starts the
# installed /usr/bin/astrolume under Xvfb, closes it, removes the package and checks
# that nothing of it is left under /usr. Installing needs root or password-less sudo;
# without them that part is skipped, and said so.
# Usage: tests/package/run.sh [RESULTS-FOLDER]   (writes package.json there)
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
build=$repo/${ASTROLUME_BUILD_DIR:-build}
results=${1:-}
app_id=io.github.astrolume.Astrolume
passed=0
skipped=0

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; passed=$((passed + 1)); }

echo "-- building the package"
rm -f "$build"/astrolume_*.deb "$build"/astrolume-dbgsym_*.ddeb
(cd "$build" && cpack -G DEB >/dev/null) || fail "cpack -G DEB"
debs=("$build"/astrolume_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one astrolume_*.deb in $build, found: ${debs[*]}"
deb=${debs[0]}
version=$(sed -n 's/^project(astrolume VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
[[ $(basename "$deb") == "astrolume_${version}_$arch.deb" ]] || fail "package named $(basename "$deb")"
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB; $(dpkg-deb -f "$deb" Depends)"
ddeb=$build/astrolume-dbgsym_${version}_$arch.ddeb
[[ -f $ddeb ]] || fail "no debug package $ddeb"
echo "$(basename "$ddeb"): $(du -k "$ddeb" | cut -f1) KiB"

unpacked=$(mktemp -d)
cleanup_unpacked() { rm -rf "$unpacked"; }
trap cleanup_unpacked EXIT
dpkg-deb -x "$deb" "$unpacked"
dpkg-deb -x "$ddeb" "$unpacked"
program=$unpacked/usr/bin/astrolume

echo "-- the debug package"
file -b "$program" | grep -q ', stripped' || fail "the packaged executable is not stripped: $(file -b "$program")"
build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: *\([0-9a-f]*\)$/\1/p')
[[ -n $build_id ]] || fail "the packaged executable has no build id"
debug_file=$unpacked/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
[[ -f $debug_file ]] || fail "no debug file for build id $build_id in $(basename "$ddeb")"
# dpkg checks installed files against the package's md5sums, which must name them as installed.
sums=$(dpkg-deb --ctrl-tarfile "$ddeb" | tar -xO ./md5sums)
[[ $sums == "$(cd "$unpacked" && md5sum "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug")" ]] ||
  fail "the debug package's md5sums: $sums"
[[ $(readelf -n "$debug_file" 2>/dev/null | sed -n 's/^ *Build ID: *\([0-9a-f]*\)$/\1/p') == "$build_id" ]] ||
  fail "the debug file's build id is not the executable's"
# The debug file symbolises an address of the executable: main, in the source file it came from.
main_address=$(nm "$debug_file" | awk '$3 == "main" { print $1 }')
[[ -n $main_address ]] || fail "the debug file has no symbol main"
where=$(addr2line -e "$debug_file" "0x$main_address")
[[ $where == /usr/src/astrolume/src/app/main.cpp:* ]] || fail "main symbolised as '$where'"
# Paths under the source folder's fixed name, not the build machine's.
! strings "$debug_file" | grep -qF "$repo" || fail "the debug file names the build folder $repo"
pass "stripped executable; debug file by build id $build_id symbolises main as $where"

echo "-- the executable's protections"
# What the compiler recorded for every compile unit in the debug information: each was
# built with the protections (a target that escaped the flags would show here).
producers=$(readelf --debug-dump=info "$debug_file" 2>/dev/null | grep -o 'DW_AT_producer.*' || true)
[[ -n $producers ]] || fail "the debug file records no compiler options"
for flag in -fstack-protector-strong -fstack-clash-protection -fcf-protection; do
  unprotected=$(grep -v -e " $flag" <<<"$producers" | head -n 3 || true)
  [[ -z $unprotected ]] || fail "compile units built without $flag: $unprotected"
done
pass "every compile unit ($(wc -l <<<"$producers")) built with stack protector, stack-clash and control-flow protection"

# The linker marks an executable for control-flow protection only when every object it
# links carries the mark. Debian 12's C runtime start files carry none, so no program
# linked with them can be marked; forcing the mark (-z ibt) would claim landing pads
# their code does not have. Where the start files are marked, so must the executable be.
start_files_marked=true
for start_file in Scrt1.o crti.o crtn.o; do
  readelf -n "$(cc -print-file-name=$start_file)" | grep -q 'x86 feature: IBT, SHSTK' || start_files_marked=false
done
# Every line must say yes; hardening-check itself lets "unknown" pass. Two exceptions,
# each backed by the compile units above: hardening-check finds stack-clash protection
# only in the probing loop of variable-sized stack allocations, which this program has
# none of; and control flow, when the start files are unmarked.
hardening_check() {
  local report line
  report=$(hardening-check --nocfprotection "$1" 2>&1) || { echo "$report"; fail "hardening-check $1"; }
  echo "$report"
  grep -q '^ ' <<<"$report" || fail "hardening-check said nothing about $1"
  while IFS= read -r line; do
    case $line in
      *': yes'*) ;;
      ' Stack clash protection: unknown, no -fstack-clash-protection instructions found') ;;
      ' Control flow integrity: no'*) if $start_files_marked; then fail "$1: $line"; fi ;;
      *) fail "$1: $line" ;;
    esac
  done < <(grep '^ ' <<<"$report")
}
hardening_check "$program"
pass "hardening-check: every protection$($start_files_marked || echo " (control flow: the C runtime's start files are unmarked)")"

echo "-- the command line, without a display"
cli() { env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@"; }
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$unpacked/usr/share/metainfo/$app_id.metainfo.xml" | head -n 1)
[[ -n $release ]] || fail "no release in the packaged metainfo"
answer=$(cli --version) || fail "astrolume --version exited with $?"
[[ $answer == "astrolume $release" ]] || fail "astrolume --version printed '$answer', the metainfo's release is $release"
answer=$(cli --help) || fail "astrolume --help exited with $?"
for text in 'Usage: astrolume' --version XDG_DATA_HOME "\$XDG_DATA_HOME/$app_id/"; do
  grep -qF -- "$text" <<<"$answer" || fail "astrolume --help does not mention $text"
done
status=0
answer=$(cli --no-such-option 2>&1 >/dev/null) || status=$?
[[ $status -eq 2 ]] || fail "an unknown option exited with $status, not 2"
[[ $answer == "astrolume: unknown option '--no-such-option'; see astrolume --help" ]] ||
  fail "an unknown option said '$answer'"
pass "--version (astrolume $release), --help and an unknown option answer without a display"

echo "-- validating"
desktop-file-validate "data/$app_id.desktop" || fail "desktop-file-validate"
pass "desktop entry"
# Warnings count as failures too: the entry is to be accepted as it is.
appstream=$(appstreamcli validate --no-net "$build/data/$app_id.metainfo.xml" 2>&1) || { echo "$appstream"; fail "appstreamcli validate"; }
echo "$appstream"
! grep -qE '^[EW]: ' <<<"$appstream" || fail "appstreamcli reported errors or warnings"
pass "metainfo"
lintian --fail-on error "$deb" || fail "lintian reported errors"
pass "lintian: no errors"

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  if sudo -n true 2>/dev/null; then as_root=(sudo -n); else as_root=(none); fi
fi
if [[ ${as_root[0]:-} == none ]]; then
  echo "SKIPPED: installing, starting and removing the package need root or password-less sudo"
  skipped=1
elif dpkg-query -W -f='${Status}' astrolume 2>/dev/null | grep -q ' installed$'; then
  echo "SKIPPED: installing, starting and removing: astrolume is installed on this machine already; not touching it"
  skipped=1
else
  apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=300)
  remove_package() { "${apt_get[@]}" remove astrolume >/dev/null 2>&1 || true; }
  trap 'remove_package; cleanup_unpacked' EXIT

  echo "-- installing"
  "${apt_get[@]}" install "$deb" >/dev/null || fail "apt-get install $deb"
  installed=$(dpkg -L astrolume)
  for path in /usr/bin/astrolume "/usr/share/applications/$app_id.desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
    /usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256,512x512}/apps/$app_id.png \
    "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" /usr/share/doc/astrolume/{copyright,COPYING,IMAGE-ATTRIBUTION.md}; do
    grep -qxF "$path" <<<"$installed" || fail "the package does not install $path"
    [[ -f $path ]] || fail "$path is missing after installing"
  done
  ! grep -q automation <<<"$installed" || fail "the package carries the automation flavour"
  pass "installed"
  hardening_check /usr/bin/astrolume
  pass "hardening-check on the installed program: every protection"

  echo "-- starting /usr/bin/astrolume"
  helper=$(mktemp -d)
  cc -O2 -o "$helper/close-window" tests/package/close-window.c $(pkg-config --cflags --libs x11) ||
    fail "building the close-window helper"
  xvfb-run -a -s "-screen 0 1920x1200x24" tests/package/window.sh /usr/bin/astrolume "$helper/close-window" ||
    fail "the installed program"
  rm -rf "$helper"
  pass "the installed program starts, paints its boot screen and closes with status 0"

  echo "-- removing"
  trap cleanup_unpacked EXIT
  "${apt_get[@]}" remove astrolume >/dev/null || fail "apt-get remove astrolume"
  ! dpkg-query -W -f='${Status}' astrolume 2>/dev/null | grep -q ' installed$' || fail "still installed after removal"
  while IFS= read -r path; do
    # Shared folders (/usr/share/icons/hicolor/…) stay; the package's files and its own folders go.
    if [[ -e $path || -L $path ]] && { [[ ! -d $path ]] || [[ $path == *astrolume* ]]; }; then
      fail "left behind after removal: $path"
    fi
  done <<<"$installed"
  left=$(find /usr -iname '*astrolume*' 2>/dev/null)
  [[ -z $left ]] || fail "left behind under /usr: $left"
  pass "removed, nothing left under /usr"
fi

echo "package: $passed passed$( ((skipped)) && echo ", $skipped skipped")"
if [[ -n $results ]]; then
  printf '{"numPassedTests":%d,"numFailedTests":0,"numPendingTests":%d,"numTodoTests":0}\n' "$passed" "$skipped" \
    >"$results/package.json"
fi
