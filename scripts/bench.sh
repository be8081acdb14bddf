#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks of the default (optimised) preset, runs each and
# prints a table of the figures; the same figures go to build/bench.json as a JSON list.
# BUILD_DIR=DIR uses another build directory (same preset settings). Extra arguments go to
# every benchmark (e.g. --benchmark_min_time=0.1 for a quick run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
build="${BUILD_DIR:-build}"
if [ "$build" = build ]; then
  cmake --preset default >/dev/null
else
  cmake --preset default -B "$build" >/dev/null
fi
cmake --build "$build" -j "$jobs" --target benchmarks
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
lines="$build/bench.lines"
: >"$lines"
export MG_BENCH_OUT="$PWD/$lines"
case "$build" in /*) export MG_BENCH_OUT="$lines" ;; esac
status=0
for exe in "$build"/bench/*_bench; do
  [ -x "$exe" ] || continue
  echo "== $(basename "$exe")"
  "$exe" "$@" || { echo "$(basename "$exe") failed (exit $?)"; status=1; }
done
echo
"$build/bench/bench_table" "$lines" "$build/bench.json"
exit $status
