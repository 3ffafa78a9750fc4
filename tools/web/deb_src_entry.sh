#!/usr/bin/env bash
# Adds source entries beside the machine's own binary entries of Debian's archive, so that
# `apt-get source` fetches from the same mirror and suites the desktop packages came from.
# Idempotent: a machine that already has a deb-src entry is left as it is.
set -euo pipefail

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

has_deb_src() {
  grep -Eqs '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
}

# deb822 stanzas signed by Debian's archive key, with their type changed to deb-src.
source_stanzas() {
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /Signed-By:[[:space:]]*\/usr\/share\/keyrings\/debian-archive-keyring\.gpg/ &&
         /(^|\n)Types:[^\n]*deb/ {
           sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
         }' "$f"
  done
}

# One-line entries of sources.list whose suite is one of Debian's, as deb-src lines.
source_lines() {
  [ -e /etc/apt/sources.list ] || return 0
  sed -nE 's/^[[:space:]]*deb[[:space:]]+(.*debian.*)$/deb-src \1/p' /etc/apt/sources.list
}

if has_deb_src; then exit 0; fi

stanzas="$(source_stanzas)"
lines="$(source_lines)"
if [ -n "$stanzas" ]; then
  printf '%s\n' "$stanzas" | $sudo tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
elif [ -n "$lines" ]; then
  printf '%s\n' "$lines" | $sudo tee /etc/apt/sources.list.d/debian-src.list >/dev/null
else
  echo "no entry of Debian's archive found to add sources beside" >&2
  exit 1
fi
echo "added source entries for Debian's archive; updating the package lists"
$sudo apt-get update -qq
