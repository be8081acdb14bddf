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
# SDL's own start on the dummy driver is far below any real device's: the launch figures
# again with a real X11 window, on a virtual X server.
if [ -x "$build/bench/startup_bench" ]; then
  echo "== startup_bench (X11 window)"
  if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a env SDL_VIDEODRIVER=x11 "$build/bench/startup_bench" \
      --benchmark_filter='BM_SdlOwnStartup|BM_FirstLaunch|BM_LaterLaunch' "$@" ||
      { echo "startup_bench (X11 window) failed (exit $?)"; status=1; }
  else
    echo "xvfb-run not found: the X11 window start-up figures are skipped"
  fi
fi
# The web build's rows, when it has been built (scripts/web.sh).
if [ -f build-web/web/index.wasm ] && [ -x "$build/marigold" ]; then
  echo "== web_bench"
  python3 bench/web_bench.py build-web/web "$build/marigold" "$build/assets/pack" ||
    { echo "web_bench failed (exit $?)"; status=1; }
fi
echo
"$build/bench/bench_table" "$lines" "$build/bench.json"
exit $status
