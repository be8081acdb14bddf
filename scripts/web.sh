#!/usr/bin/env bash
# Builds the game for browsers: installs Debian's emscripten (and chromium-headless-shell for
# the browser test), builds SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, freetype, pugixml and zlib from
# Debian's own source packages into a cached prefix (build-web/deps/prefix), then the game
# with the `web` preset. Output in build-web/web/: index.html, marigold.js, marigold.wasm and
# the pack as marigold.data. Nothing is downloaded while building (no emscripten ports).
#   --deps-only   stop after the dependencies
#   --threads     the threaded build (build-web-mt/; needs cross-origin isolation, see README)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
threads=0
deps_only=0
for a in "$@"; do
  case "$a" in
    --threads) threads=1 ;;
    --deps-only) deps_only=1 ;;
    *) echo "web.sh: unknown option $a" >&2; exit 2 ;;
  esac
done

# --- tools -------------------------------------------------------------------------------
tools=(emscripten chromium-headless-shell dpkg-dev)
command -v node >/dev/null 2>&1 || tools+=(nodejs)
bash scripts/apt-install.sh "${tools[@]}"
# Debian's emscripten finds its JS tools (acorn, ...) among Debian's node modules; the
# optimiser passes of -O1 and above fail without this.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EM_FROZEN_CACHE=1

# --- dependencies --------------------------------------------------------------------------
BUILD=$ROOT/build-web
[ $threads = 1 ] && BUILD=$ROOT/build-web-mt
DEPS=$BUILD/deps
PREFIX=$DEPS/prefix
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
FLAGS="-O2"
[ $threads = 1 ] && FLAGS="-O2 -pthread"
# The prefix is rebuilt when this script or the configure results change.
stamp_key=$(cat scripts/web.sh scripts/web/*.cache | sha256sum | cut -c1-16)
stamp=$PREFIX/.built-$stamp_key

step_start=$(date +%s)
took() {  # how long each part of the dependency build took
  echo "web.sh: $1 in $(($(date +%s) - step_start)) s"
  step_start=$(date +%s)
}

build_deps() {
  rm -rf "$DEPS"
  mkdir -p "$DEPS/apt/lists/partial" "$DEPS/apt/cache/archives/partial" "$DEPS/src" "$PREFIX"
  # A source list of our own, for this build only: the system's apt set-up is not touched.
  cat >"$DEPS/apt/sources.list" <<'EOF'
deb-src http://deb.debian.org/debian bookworm main
deb-src http://deb.debian.org/debian-security bookworm-security main
EOF
  local apt=(-o Dir::Etc::SourceList="$DEPS/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o Dir::State::Lists="$DEPS/apt/lists" -o Dir::Cache="$DEPS/apt/cache" -o APT::Sandbox::User=root)
  apt-get "${apt[@]}" update -q >"$DEPS/apt.log" 2>&1 || { cat "$DEPS/apt.log"; exit 1; }
  (cd "$DEPS/src" &&
    apt-get "${apt[@]}" source -q libsdl2=2.26.5+dfsg-1 libsdl2-image libsdl2-ttf libsdl2-mixer freetype pugixml zlib=1:1.2.13.dfsg-1 \
      >>"$DEPS/apt.log" 2>&1) || { cat "$DEPS/apt.log"; exit 1; }
  took "Debian's sources fetched and unpacked"
  local src=$DEPS/src
  local sdl=$(ls -d "$src"/libsdl2-2.26.5*/) img=$(ls -d "$src"/libsdl2-image-*/)
  local ttf=$(ls -d "$src"/libsdl2-ttf-*/) mix=$(ls -d "$src"/libsdl2-mixer-*/)
  local ft=$(ls -d "$src"/freetype-*/) pugi=$(ls -d "$src"/pugixml-*/) zlib=$(ls -d "$src"/zlib-*/)
  local cm=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX"
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS")

  # SDL2 through its configure script; its ~318 probes' answers come from our cache file.
  mkdir -p "$DEPS/b/sdl2"
  [ $threads = 0 ] && cp scripts/web/sdl2-config.cache "$DEPS/b/sdl2/config.cache"
  (cd "$DEPS/b/sdl2" &&
    emconfigure "$sdl/configure" --cache-file=config.cache --host=wasm32-unknown-emscripten --prefix="$PREFIX" \
      --disable-shared --enable-static --disable-assembly --disable-cpuinfo \
      $([ $threads = 1 ] && echo --enable-pthreads || echo --disable-pthreads --disable-threads) \
      CFLAGS="$FLAGS" >"$DEPS/sdl2-configure.log" 2>&1 &&
    emmake make -j"$jobs" >"$DEPS/sdl2-make.log" 2>&1 && emmake make install >>"$DEPS/sdl2-make.log" 2>&1) ||
    { tail -40 "$DEPS"/sdl2-*.log; exit 1; }
  # The test and the next build's cache: what configure found (regenerate with --deps-only).
  cp "$DEPS/b/sdl2/config.cache" "$DEPS/sdl2-config.cache.new"
  took "SDL2 built"

  emcmake cmake -S "$ft" -B "$DEPS/b/freetype" "${cm[@]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON >"$DEPS/freetype.log" 2>&1
  cmake --build "$DEPS/b/freetype" -j"$jobs" --target install >>"$DEPS/freetype.log" 2>&1 || { tail -30 "$DEPS/freetype.log"; exit 1; }
  took "freetype built"

  emcmake cmake -S "$pugi" -B "$DEPS/b/pugixml" "${cm[@]}" -DPUGIXML_BUILD_TESTS=OFF >"$DEPS/pugixml.log" 2>&1
  cmake --build "$DEPS/b/pugixml" -j"$jobs" --target install >>"$DEPS/pugixml.log" 2>&1 || { tail -30 "$DEPS/pugixml.log"; exit 1; }
  took "pugixml built"

  # zlib (the store's and the PNG reader's checksums; its gz file functions are not needed): its sources compiled into a
  # static library, which is all the game needs of it.
  mkdir -p "$DEPS/b/zlib" "$PREFIX/lib" "$PREFIX/include"
  (cd "$DEPS/b/zlib" &&
    for f in adler32 compress crc32 deflate infback inffast inflate inftrees trees \
      uncompr zutil; do emcc $FLAGS -c "$zlib/$f.c" -o "$f.o" || exit 1; done &&
    emar rcs "$PREFIX/lib/libz.a" ./*.o) >"$DEPS/zlib.log" 2>&1 || { tail -30 "$DEPS/zlib.log"; exit 1; }
  cp "$zlib/zlib.h" "$zlib/zconf.h" "$PREFIX/include/"
  took "zlib built"

  local sdlcm=(-DSDL2_DIR="$PREFIX/lib/cmake/SDL2")
  # PNG and BMP through stb_image; PNG saving through miniz: neither needs zlib or libpng.
  emcmake cmake -S "$img" -B "$DEPS/b/image" "${cm[@]}" "${sdlcm[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_BMP=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    >"$DEPS/image.log" 2>&1
  cmake --build "$DEPS/b/image" -j"$jobs" --target install >>"$DEPS/image.log" 2>&1 || { tail -30 "$DEPS/image.log"; exit 1; }
  took "SDL2_image built"

  emcmake cmake -S "$ttf" -B "$DEPS/b/ttf" "${cm[@]}" "${sdlcm[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" >"$DEPS/ttf.log" 2>&1
  cmake --build "$DEPS/b/ttf" -j"$jobs" --target install >>"$DEPS/ttf.log" 2>&1 || { tail -30 "$DEPS/ttf.log"; exit 1; }
  took "SDL2_ttf built"

  # WAV built in, MP3 through dr_mp3 and OGG through stb_vorbis (both shipped in the source).
  emcmake cmake -S "$mix" -B "$DEPS/b/mixer" "${cm[@]}" "${sdlcm[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_CMD=OFF >"$DEPS/mixer.log" 2>&1
  cmake --build "$DEPS/b/mixer" -j"$jobs" --target install >>"$DEPS/mixer.log" 2>&1 || { tail -30 "$DEPS/mixer.log"; exit 1; }
  took "SDL2_mixer built"

  # nlohmann-json is header-only: Debian's headers, copied so the host's include directory stays out.
  cp -r /usr/include/nlohmann "$PREFIX/include/"
  rm -rf "$DEPS/b" "$DEPS/src" "$DEPS/apt/cache"
  touch "$stamp"
}

if [ ! -e "$stamp" ]; then
  start=$(date +%s)
  build_deps
  echo "web.sh: dependencies built in $(($(date +%s) - start)) s into $PREFIX"
fi
[ $deps_only = 1 ] && exit 0

# --- the game -------------------------------------------------------------------------------
# The asset pack is generated by the native build's host tools (librsvg, FluidSynth).
bash scripts/setup.sh
[ -f build/build.ninja ] || cmake --preset default >/dev/null
cmake --build build -j"$jobs" --target asset_pack
preset_args=(--preset web)
[ $threads = 1 ] && preset_args+=(-B "$BUILD" -DMG_WEB_THREADS=ON)
emcmake cmake "${preset_args[@]}" -DMG_WEB_PACK="$ROOT/build/assets/pack" >/dev/null
cmake --build "$BUILD" -j"$jobs" --target marigold_web
echo "web.sh: the page is in $BUILD/web (serve that directory; see README, Play in a browser)"
