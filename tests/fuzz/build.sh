#!/usr/bin/env bash
# Builds the libFuzzer targets: they are part of the clang sanitizer build (the asan preset,
# which instruments the whole tree for coverage), so this builds just them there.
# Usage: tests/fuzz/build.sh   (the targets land in build-asan/tests/fuzz/)
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset asan >/dev/null
targets=$(sed -n 's/^mg_fuzz(\([a-z_]*\).*/fuzz_\1/p' tests/fuzz/CMakeLists.txt)
# shellcheck disable=SC2086
cmake --build --preset asan -j "$(nproc 2>/dev/null || echo 2)" --target $targets
echo "fuzzers in build-asan/tests/fuzz/"
