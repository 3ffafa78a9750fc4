#!/usr/bin/env bash
# Cuts the faces the browser and the phone carry: each Debian Noto face the game uses, down to the
# characters the game draws with it (build/font_ranges lists them from the text tables), with
# HarfBuzz's hb-subset, into OUT_DIR/fonts/. hb-subset keeps the layout features HarfBuzz applies
# to horizontal text (its default list, with every glyph they reach), so that Arabic, Hebrew,
# Devanagari and Thai shape as they do with the whole fonts. Prints each face's size before and
# after, and the whole bundle's.
#
#   tools/web/bundle_fonts.sh OUT_DIR
#
# FONT_RANGES names the font_ranges executable (default: build/font_ranges, built there when
# missing).
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: tools/web/bundle_fonts.sh OUT_DIR" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$1"
ranges="${FONT_RANGES:-$root/build/font_ranges}"

if ! command -v hb-subset >/dev/null; then
  echo "hb-subset is missing: install Debian's libharfbuzz-bin (tools/install_deps.sh does)" >&2
  exit 1
fi
if [ ! -x "$ranges" ]; then
  [ -f "$root/build/CMakeCache.txt" ] || cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$root/build" --target font_ranges -j "$(nproc)" >/dev/null
  ranges="$root/build/font_ranges"
fi

lists="$out/font_ranges"
mkdir -p "$out/fonts"
listing="$("$ranges" "$lists")"

before_total=0
after_total=0
gzip_total=0
while IFS=$'\t' read -r file source index unicodes count; do
  target="$out/fonts/$file"
  # The glyph atlas rasterises with FreeType's light hinting, which sets TrueType outlines with
  # its own autohinter and never runs their instructions: those go. CFF hints it does use; the
  # CFF faces lose their subroutines instead, which packs better.
  case "$file" in
    *.ttf) cut_options=(--no-hinting) ;;
    *) cut_options=(--desubroutinize) ;;
  esac
  hb-subset --font-file="$source" --face-index="$index" --unicodes-file="$unicodes" \
    "${cut_options[@]}" --output-file="$target.part"
  mv "$target.part" "$target"
  before="$(stat -c %s "$source")"
  after="$(stat -c %s "$target")"
  packed="$(gzip -9c "$target" | wc -c)"
  before_total=$((before_total + before))
  after_total=$((after_total + after))
  gzip_total=$((gzip_total + packed))
  printf '%-32s %5s characters  %9s bytes (%s #%s) -> %8s bytes, %8s gzip\n' \
    "$file" "$count" "$before" "$(basename "$source")" "$index" "$after" "$packed"
done <<<"$listing"
printf '%-32s %27s -> %8s bytes, %8s gzip\n' "all faces" "" "$after_total" "$gzip_total"
