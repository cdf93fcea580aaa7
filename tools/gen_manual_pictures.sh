#!/usr/bin/env bash
# Makes the manual's pictures in data/Manual/ from headless screenshots of the game's own picture
# scenes (small bridges built through the world controller; see src/tutorial/ManualScenes.h).
# Needs a build of the game:
#
#     bash tools/gen_manual_pictures.sh [build folder] [output folder]
#
# Each run starts the executable with a fresh data folder, so no player settings leak in; the fixed
# headless frame time makes the pictures the same on every run.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
out="${2:-$here/data/Manual}"
game="$build/src/vuzazev"
[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
mkdir -p "$out"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# picture name, frames to run (the run pictures need time for the simulation)
pictures=(
  "building 3"
  "materials 3"
  "drawbridge 3"
  "run 90"
  "collapse 60"
)
for entry in "${pictures[@]}"; do
  read -r name frames <<<"$entry"
  "$game" --headless --scene "ManualPicture-$name" --frames "$frames" --size 800x450 \
    --data-dir "$scratch/$name" --screenshot "$out/$name.png" >"$scratch/$name.log" 2>&1 \
    || { cat "$scratch/$name.log" >&2; exit 1; }
  echo "wrote $out/$name.png"
done
