#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on its committed seed corpus (new inputs go to
# a scratch copy, so the committed corpus stays small). Usage: tests/fuzz/run.sh [SECONDS]
# Builds them in the clang sanitizer build (build-asan/), with the rest of its tree.
set -euo pipefail
cd "$(dirname "$0")/../.."
secs=${1:-10}
FUZZ_OUT=build-asan/tests/fuzz
export LSAN_OPTIONS="suppressions=$PWD/tests/fuzz/lsan.supp:print_suppressions=0"
bash tests/fuzz/build.sh
for target in $(find "$FUZZ_OUT" -maxdepth 1 -name 'fuzz_*' -type f -perm -u+x | sort); do
  name=$(basename "$target"); name=${name#fuzz_}
  work=$FUZZ_OUT/corpus-$name
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/$name/* "$work/" 2>/dev/null || true
  log=$FUZZ_OUT/fuzz-$name.log
  echo "== fuzz $name for ${secs}s"
  rc=0
  "$target" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$FUZZ_OUT/$name-" "$work" >"$log" 2>&1 || rc=$?
  grep -E 'stat::number_of_executed_units' "$log" || true
  if [ "$rc" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz $name FAILED (exit $rc); the input that failed is in $FUZZ_OUT/$name-*"
    exit 1
  fi
done
echo "fuzzing: all targets clean"
