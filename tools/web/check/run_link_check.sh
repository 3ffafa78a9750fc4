#!/usr/bin/env bash
# Builds link_check.cpp against build-web/prefix with the flags pkg-config gives for a static
# link, bundles the two fonts and the Thai dictionary it reads, and runs it under node.
#   run_link_check.sh PREFIX OUT_DIR
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
prefix="$(cd "$1" && pwd)"
out="$2"
mkdir -p "$out"

export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
modules=(zlib freetype2 harfbuzz fribidi raqm libthai sdl2 bullet)
read -r -a cflags <<<"$(pkg-config --cflags "${modules[@]}")"
read -r -a libs <<<"$(pkg-config --static --libs "${modules[@]}")"

fonts=/usr/share/fonts/truetype/noto
em++ -std=c++20 -O2 -Wall -Wextra -Werror "${cflags[@]}" -I"$prefix/include" \
  "$here/link_check.cpp" -o "$out/link_check.js" \
  -L"$prefix/lib" -lbox2d "${libs[@]}" \
  --embed-file "$fonts/NotoSans-Regular.ttf@/fonts/NotoSans-Regular.ttf" \
  --embed-file "$fonts/NotoSansHebrew-Regular.ttf@/fonts/NotoSansHebrew-Regular.ttf" \
  --embed-file "$prefix/share/libthai/thbrk.tri@/libthai/thbrk.tri"

# Node 18 and later have fetch(), which this Emscripten then uses to load the .wasm by a file
# path and fails; without it the loader reads the file from disk.
node --no-experimental-fetch "$out/link_check.js"
