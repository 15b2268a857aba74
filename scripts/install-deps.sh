#!/usr/bin/env bash
# Installs the Debian packages Tandem builds, tests and runs with, if any is missing.
# Works as root, or through sudo otherwise.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libstb-dev libfribidi-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev
  fonts-dejavu-core fonts-noto-core python3-pil
  xvfb xauth time strace libgl1-mesa-dri libegl1 libegl-mesa0
  clang libclang-rt-14-dev
  desktop-file-utils appstream
  xdotool x11-apps netpbm debootstrap lintian
  emscripten node-acorn chromium chromium-driver python3-selenium
  fonttools python3-brotli zopfli
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
