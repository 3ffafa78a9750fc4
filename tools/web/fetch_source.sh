# Fetches one of Debian's source packages into build-web/sources/NAME and unpacks it to
# build-web/sources/NAME/tree. Sourced by build_libraries.sh.
#
# apt-get source checks each file against the archive's signed index. When the archive serves
# the .dsc and the upstream tarball but not the Debian part (a 404 on .debian.tar.xz), the
# upstream tarball is checked against the .dsc's SHA-256 by hand and unpacked as it is.

# The Debian version the desktop build uses: that of the installed package, else apt's candidate.
debian_version() {
  local source_name="$1" installed_package="$2" version
  version="$(dpkg-query -W -f='${db:Status-Abbrev} ${source:Version}' "$installed_package" 2>/dev/null |
    awk '$1 == "ii" { print $2 }')"
  if [ -z "$version" ]; then
    version="$(apt-cache showsrc "$source_name" 2>/dev/null | awk '/^Version:/ { print $2; exit }')"
  fi
  [ -n "$version" ] || { echo "no version of $source_name known to apt" >&2; return 1; }
  echo "$version"
}

# Checks every file the .dsc lists and that is here against its SHA-256; prints the missing ones.
check_dsc_files() {
  local dsc="$1" dir sum file missing=()
  dir="$(dirname "$dsc")"
  while read -r sum _ file; do
    if [ ! -e "$dir/$file" ]; then
      missing+=("$file")
    elif ! echo "$sum  $dir/$file" | sha256sum --quiet -c -; then
      echo "checksum mismatch: $file" >&2
      return 1
    fi
  done < <(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $1, $2, $3 }' "$dsc")
  printf '%s\n' "${missing[@]}"
}

# fetch_source SOURCE_NAME VERSION DEST: leaves the unpacked tree in DEST/tree, which appears
# only once whole, so that an interrupted fetch is made again.
fetch_source() {
  local name="$1" version="$2" dest="$3" upstream dsc missing orig
  [ -d "$dest/tree" ] && return 0
  rm -rf "$dest" && mkdir -p "$dest"
  upstream="${version#*:}"
  dsc="$dest/${name}_${upstream}.dsc"
  (cd "$dest" && apt-get source -qq --download-only "$name=$version") || true
  [ -e "$dsc" ] || { echo "apt-get source served no $name $version" >&2; return 1; }
  missing="$(check_dsc_files "$dsc")" || return 1
  if [ -z "$missing" ]; then
    dpkg-source -x "$dsc" "$dest/tree.partial" >/dev/null
    mv "$dest/tree.partial" "$dest/tree"
    return 0
  fi
  case "$missing" in
  *.debian.tar.*) ;;
  *) echo "missing from $name's source: $missing" >&2 && return 1 ;;
  esac
  echo "$name: the archive has no Debian part ($missing); building the checked upstream tarball as it is"
  for orig in "$dest/${name}_"*.orig.tar.*; do
    case "$orig" in *.asc) continue ;; esac
    break
  done
  mkdir -p "$dest/tree.partial"
  tar -xf "$orig" -C "$dest/tree.partial" --strip-components=1
  mv "$dest/tree.partial" "$dest/tree"
}
