#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. `--asan` uses the address and
# undefined-behaviour sanitizer preset instead of the default one.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=default
[ "${1:-}" = "--asan" ] && preset=asan
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --preset "$preset" -j "$jobs" --output-on-failure
