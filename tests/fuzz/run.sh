#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on its committed seed corpus (new inputs go to
# a scratch copy, so the committed corpus stays small). Usage: tests/fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/../.."
secs=${1:-10}
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
bash tests/fuzz/build.sh
for target in build-fuzz/fuzz_*; do
  name=$(basename "$target"); name=${name#fuzz_}
  work=build-fuzz/corpus-$name
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/$name/* "$work/" 2>/dev/null || true
  echo "== fuzz $name for ${secs}s"
  "$target" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$work" 2>&1 \
    | grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|crash' || true
  [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzz $name FAILED"; exit 1; }
done
echo "fuzzing: all targets clean"
