#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang-format
  libsdl2-dev libgl-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
  libfreetype-dev libharfbuzz-dev libharfbuzz-bin libraqm-dev libfontconfig-dev libthai-dev fonts-noto-core fonts-noto-cjk
  libbullet-dev libbox2d-dev libopenal-dev
  libglm-dev libstb-dev nlohmann-json3-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev python3
  # localedef's sources, for the tests of numbers in the device's locale
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
