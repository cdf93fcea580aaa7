#!/usr/bin/env bash
# Installs what is needed, builds, and starts the game (headless where no display exists).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless for 600 frames." >&2
  args=(--headless --frames 600 "${args[@]}")
fi
exec ./build/src/vuzazev "${args[@]}"
