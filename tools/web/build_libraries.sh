#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR
# Builds the libraries the game links for the browser (WebAssembly) from Debian's own source
# packages, of the versions the desktop build uses, into build-web/prefix: headers, static
# archives and pkg-config files. A library whose stamp shows it built at that version is skipped.
#
#   tools/web/build_libraries.sh            every library, in order
#   tools/web/build_libraries.sh zlib sdl2  only those named (their order still holds)
#
# With no names given, a last step links them all into tools/web/check/link_check.cpp and runs
# it under node. Logs go to build-web/logs/NAME.log; build-web/libraries.tsv records, for each
# library built or tried, its Debian version, the seconds it took and whether it built.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${WEB_BUILD_DIR:-$root/build-web}"
export PREFIX="$out/prefix"
export JOBS="${JOBS:-$(nproc)}"

source "$here/fetch_source.sh"
source "$here/recipes.sh"

# library  Debian source package  installed package that fixes the version
libraries=(
  "zlib      zlib      zlib1g-dev"
  "freetype  freetype  libfreetype-dev"
  "harfbuzz  harfbuzz  libharfbuzz-dev"
  "fribidi   fribidi   libfribidi-dev"
  "box2d     box2d     libbox2d-dev"
  "bullet    bullet    libbullet-dev"
  "sdl2      libsdl2   libsdl2-dev"
  "libdatrie libdatrie libdatrie-dev"
  "libthai   libthai   libthai-dev"
  "raqm      raqm      libraqm-dev"
)

# The browser's compiler, the unpacker of source packages, config.sub/config.guess new enough
# to know the emscripten system, libthai's prebuilt dictionary, and hb-subset for the cut of the
# fonts (bundle_fonts.sh); installed when missing.
tool_packages=(emscripten cmake make pkg-config dpkg-dev autotools-dev libthai-data libharfbuzz-bin)

install_tools() {
  local p missing=() sudo=""
  for p in "${tool_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The browser's toolchain, set up the same way for every library.
toolchain_environment() {
  # emcc's JavaScript optimizer needs Debian's acorn, which a node not from Debian does not find.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  # pkg-config never looks at the desktop's .pc files: emconfigure points it at Emscripten's
  # sysroot and EM_PKG_CONFIG_PATH; emcmake leaves the environment alone, hence the LIBDIR.
  export EM_PKG_CONFIG_PATH="$PREFIX/lib/pkgconfig:$PREFIX/share/pkgconfig"
  export PKG_CONFIG_LIBDIR="$EM_PKG_CONFIG_PATH"
  export CFLAGS="-O2" CXXFLAGS="-O2"
}

wanted() {
  local name="$1"
  shift
  [ $# -eq 0 ] && return 0
  local w
  for w in "$@"; do [ "$w" = "$name" ] && return 0; done
  return 1
}

# build_one NAME SOURCE PACKAGE: fetch, build in a fresh copy of the tree, stamp.
build_one() {
  local name="$1" source_name="$2" package="$3" version recipe stamp log start seconds status
  version="$(debian_version "$source_name" "$package")"
  # A changed recipe builds again as a new version does.
  recipe="$(declare -f "build_$name" | sha256sum | cut -c1-12)"
  stamp="$out/stamps/$name"
  if [ -e "$stamp" ] && [ "$(cat "$stamp")" = "$version $recipe" ]; then
    echo "$name $version: built already"
    return 0
  fi
  log="$out/logs/$name.log"
  echo "$name $version: building (log: $log)"
  start=$SECONDS
  # A plain subshell, not an if's condition, so that errexit holds inside the recipe.
  set +e
  (
    set -euo pipefail
    fetch_source "$source_name" "$version" "$out/sources/$source_name"
    rm -rf "$out/work/$name" && mkdir -p "$out/work"
    cp -a "$out/sources/$source_name/tree" "$out/work/$name"
    cd "$out/work/$name"
    "build_$name"
  ) >"$log" 2>&1
  status=$?
  set -e
  seconds=$((SECONDS - start))
  if [ $status -ne 0 ]; then
    printf '%s\t%s\t%ss\tFAILED\n' "$name" "$version" "$seconds" | tee -a "$out/libraries.tsv"
    tail -n 20 "$log" >&2
    return 1
  fi
  echo "$version $recipe" >"$stamp"
  printf '%s\t%s\t%ss\tbuilt\n' "$name" "$version" "$seconds" | tee -a "$out/libraries.tsv"
}

# A name that is not a library would otherwise build nothing and report success.
check_names() {
  local w entry known
  for w in "$@"; do
    known=0
    for entry in "${libraries[@]}"; do
      [ "${entry%% *}" = "$w" ] && known=1
    done
    [ $known -eq 1 ] || {
      echo "no library named $w; the libraries are: $(printf '%s ' "${libraries[@]%% *}")" >&2
      exit 2
    }
  done
}

main() {
  check_names "$@"
  install_tools
  bash "$here/deb_src_entry.sh"
  toolchain_environment
  mkdir -p "$PREFIX" "$out/stamps" "$out/logs" "$out/sources"
  local entry name source_name package failed=()
  for entry in "${libraries[@]}"; do
    read -r name source_name package <<<"$entry"
    wanted "$name" "$@" || continue
    build_one "$name" "$source_name" "$package" || failed+=("$name")
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "not built: ${failed[*]}" >&2
    exit 1
  fi
  echo "libraries for the browser are in $PREFIX"
  if [ $# -eq 0 ]; then
    echo "linking them into one program and running it under node:"
    bash "$here/check/run_link_check.sh" "$PREFIX" "$out/check"
  fi
}

main "$@"
