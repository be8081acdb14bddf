#!/usr/bin/env bash
# Installs what building, running and testing the game needs, from Debian's packages.
# Safe to run again: apt-get skips what is already there. Needs root (or sudo).
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  librsvg2-dev libcairo2-dev zlib1g-dev libfluidsynth-dev fluidr3mono-gm-soundfont
  nlohmann-json3-dev libpugixml-dev libmp3lame-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  fonts-liberation
  clang libclang-rt-14-dev
  xvfb xauth
)

bash "$(dirname "$0")/apt-install.sh" "${PACKAGES[@]}"
