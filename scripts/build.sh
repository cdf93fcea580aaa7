#!/usr/bin/env bash
# Configures and builds everything into ./build (incremental on later runs).
# --sanitize builds into ./build-asan instead, with the address and undefined-behaviour checkers.
# VZ_JOBS sets the number of parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
options=()
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  checks="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  # The benchmarks would only measure the checkers.
  options=(-DCMAKE_C_FLAGS="$checks" -DCMAKE_CXX_FLAGS="$checks"
           -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
           -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" -DVZ_BUILD_BENCH=OFF)
fi
generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$dir/CMakeCache.txt" ]; then
  cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
fi
cmake --build "$dir" -j "${VZ_JOBS:-$(nproc)}"
