#!/usr/bin/env bash
# Builds the host unit tests once more with AddressSanitizer and UndefinedBehaviorSanitizer
# (g++, build-asan/) and runs them, leak detection included: any report fails the run.
# Only the test executables are built: no page, no asset store, no window.
#
#   scripts/sanitize-host.sh [folder for JUnit reports]
#
# Each executable runs once with all its tests, not one process per test as CTest would:
# starting a process that loads the toolkit's libraries under the sanitizers takes
# seconds, and that would make this run minutes longer.
set -euo pipefail
cd "$(dirname "$0")/.."
reports=${1:-build-asan/test-results}
mkdir -p "$reports"

# The release build's protections stay out: fortified string functions would check
# accesses before AddressSanitizer sees them.
# GCC 12 warns of uninitialised members inside std::variant moves under the sanitizers'
# instrumentation, where the normal build does not: a known false report of the compiler.
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-asan -DASTROLUME_HARDENING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_FLAGS="$flags -Wno-maybe-uninitialized" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build build-asan -j"${BUILD_JOBS:-$(nproc)}" --target host_tests store_allocation_tests telescope_integration_tests >/dev/null

export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
failed=0
for tests in host_tests store_allocation_tests; do
  "build-asan/tests/host/$tests" --gtest_brief=1 --gtest_output="xml:$PWD/$reports/$tests.xml" || failed=1
done
# INDI's client library (1.9.9) never frees the devices and properties of a connection:
# they hold each other. That library's leaks alone are suppressed, for the tests that use it.
LSAN_OPTIONS=suppressions=$PWD/tests/host/libindiclient.supp:print_suppressions=0 \
  build-asan/tests/host/telescope_integration_tests --gtest_brief=1 \
  --gtest_output="xml:$PWD/$reports/telescope_integration_tests.xml" || failed=1
exit "$failed"
