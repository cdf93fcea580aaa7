#!/usr/bin/env bash
# Installs what is needed, builds, and runs the whole test suite.
# --sanitize builds into ./build-asan with the address and undefined-behaviour checkers and runs
# the suite there: any report fails the test that made it. Other arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
build_args=()
ctest_args=()
for arg in "$@"; do
  if [ "$arg" = "--sanitize" ]; then
    dir=build-asan
    build_args=(--sanitize)
  else
    ctest_args+=("$arg")
  fi
done
bash scripts/setup.sh
bash scripts/build.sh "${build_args[@]}"
run=(ctest --test-dir "$dir" --output-on-failure -j "${VZ_JOBS:-$(nproc)}" "${ctest_args[@]}")
if [ "$dir" = build-asan ]; then
  # System libraries keep some allocations until exit; only those are forgiven (see the file).
  export ASAN_OPTIONS="detect_leaks=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-leaks.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # Mesa unloads its driver when the display closes, and what the driver's own globals still
  # held then reads as leaked from an unknown place. Loaded up front, the driver stays.
  driver=$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -n 1 || true)
  if [ -n "$driver" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:verify_asan_link_order=0"
    run=(env LD_PRELOAD="$driver" "${run[@]}")
  fi
fi
# Without a display the window tests run on a virtual one, so they are checked too.
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null 2>&1; then
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}"
else
  "${run[@]}"
fi
