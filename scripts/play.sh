#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game: in a window when there is a
# display, otherwise headless through the scripted tour, writing screenshots.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/marigold "$@"
fi
shots="$PWD/build/shots"
mkdir -p "$shots"
script=tests/tour/tour.script
[ -f "$script" ] || script=/dev/null
echo "No display: playing $script headless; screenshots go to $shots"
./build/marigold --headless --script "$script" --shots "$shots" --trace "$PWD/build/tour-trace.jsonl" "$@"
echo "Screenshots: $shots  (trace: build/tour-trace.jsonl)"
