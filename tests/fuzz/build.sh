#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (Debian's clang and libclang-rt packages) into
# build-fuzz/ (or $FUZZ_OUT). Usage: tests/fuzz/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${FUZZ_OUT:-build-fuzz}
mkdir -p "$out"
CXX=${CXX:-clang++}
flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -I. $(pkg-config --cflags sdl2 SDL2_image))
common=(engine/platform/Trace.cpp engine/platform/Platform.cpp)
"$CXX" "${flags[@]}" tests/fuzz/fuzz_plist.cpp engine/io/Plist.cpp "${common[@]}" -lpugixml -o "$out/fuzz_plist"
"$CXX" "${flags[@]}" tests/fuzz/fuzz_store.cpp engine/io/KeyValueStore.cpp engine/io/FileUtils.cpp "${common[@]}" -o "$out/fuzz_store"
"$CXX" "${flags[@]}" tests/fuzz/fuzz_picture.cpp engine/render/PngInfo.cpp engine/render/Image.cpp "${common[@]}" $(pkg-config --libs sdl2 SDL2_image) -o "$out/fuzz_picture"
"$CXX" "${flags[@]}" tests/fuzz/fuzz_script.cpp desktop/Script.cpp -o "$out/fuzz_script"
echo "fuzzers in $out/"
