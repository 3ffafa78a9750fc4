#!/usr/bin/env bash
# Builds the page into build-web/site (docs/web.md): the desktop side first makes what the page
# bundles (the icons, the fonts cut to the game's texts), then Emscripten links the game, then the
# page's own files go beside it and the offline worker is written over the whole.
set -euo pipefail
cd "$(dirname "$0")/../.."
JOBS="${JOBS:-$(nproc)}"
out=build-web
site="$out/site"
export NODE_PATH=/usr/share/nodejs

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if ! command -v hb-subset >/dev/null; then
  $sudo apt-get install -y -qq --no-install-recommends libharfbuzz-bin
fi

# The desktop tools, in the desktop build folder, and the game the tests compare the page with.
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build -j "$JOBS" --target make_icons ringfall
bash tools/web/bundle_fonts.sh "$out/font_bundle"

cmake --preset web >/dev/null
cmake --build --preset web -j "$JOBS"

cp web/page/index.html web/page/boot.js web/page/manifest.webmanifest "$site/"
mkdir -p "$site/floor"
cp web/floor/index.html "$site/floor/"
./build/make_icons "$site/icons"
node tools/web/finish_site.mjs "$site"
echo "the page is in $site"
