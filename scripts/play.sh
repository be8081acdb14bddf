#!/usr/bin/env bash
# Installs what is missing, builds, and plays the game: in a window when there is a
# display, otherwise headless through the scripted tour (tests/tour/tour.script), writing
# one screenshot per level and a labelled contact sheet of them all.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./build/marigold "$@"
fi
out="$PWD/build/tour"
rm -rf "$out/shots" "$out/data"
mkdir -p "$out"
echo "No display: playing tests/tour/tour.script headless (about eight minutes of game time, a few seconds here)"
# The tour is written for the default window (tablet portrait), seed 1, and rewarded videos
# reported watched so that the locked items on its way open.
./build/marigold --headless --script tests/tour/tour.script --seed 1 --rewards watch \
  --shots "$out/shots" --trace "$out/trace.jsonl" --data "$out/data" "$@" 2>"$out/runner.log" ||
  { echo "The tour failed; see $out/runner.log" >&2; exit 1; }
./build/mg_contact_sheet "$out/contact-sheet.png" build/assets/pack/fonts/arial.ttf "$out"/shots/*.png >/dev/null
echo "Screenshots (one per level): $out/shots/"
echo "Contact sheet:               $out/contact-sheet.png"
echo "Trace:                       $out/trace.jsonl  (runner messages: $out/runner.log)"
