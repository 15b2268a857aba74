#!/usr/bin/env bash
# Installs the Debian packages a purpose needs, if any is missing; each make target asks for its
# own. Works as root, or through sudo otherwise.
# Usage: scripts/install-deps.sh [PURPOSE...]   (default: run)
#   run       build the game and play it (make run)
#   test      run, plus what the tests use: GoogleTest, Xvfb, Pillow (make test, make test-asan)
#   bench     run, plus Google Benchmark and the start-up measurer's tools (make bench)
#   web       the browser build with Debian's Emscripten (make web)
#   test-web  web and run, plus headless Chromium driven by Selenium (make test-web)
#   fuzz      clang's libFuzzer and the libraries the readers use (make fuzz)
#   package   the checks of the installed files and the .deb, and scripts/desktop_menu_test.sh
#   check     clang-format and clang-tidy (make check-format, make tidy)
#   all       every purpose above (a machine that runs .ci/run)
set -euo pipefail

# Headers both the desktop and the browser build compile against, and the fonts the languages
# name (the browser build packs them).
common=(build-essential cmake pkg-config nlohmann-json3-dev libstb-dev fonts-noto-core)
run=("${common[@]}"
  libsdl2-dev libsdl2-ttf-dev libepoxy-dev libfribidi-dev libsqlite3-dev libcurl4-openssl-dev
  fonts-dejavu-core libgl1-mesa-dri libegl1 libegl-mesa0)
test=("${run[@]}" libgtest-dev libgmock-dev xvfb xauth python3-pil)
bench=("${run[@]}" libbenchmark-dev xvfb xauth time strace)
# The page's content is cut down and recompressed (fonttools, zopfli) and served compressed
# (brotli).
web=("${common[@]}" emscripten node-acorn fonttools zopfli python3-brotli)
test_web=("${web[@]}" "${run[@]}" chromium chromium-driver python3-selenium python3-pil)
fuzz=("${common[@]}" libsqlite3-dev libcurl4-openssl-dev clang libclang-rt-14-dev)
package=(desktop-file-utils appstream lintian debootstrap xvfb xauth xdotool x11-apps netpbm)
check=(git clang-format clang-tidy)

purposes=("$@")
[ ${#purposes[@]} -gt 0 ] || purposes=(run)
packages=()
for purpose in "${purposes[@]}"; do
  case "$purpose" in
    run) packages+=("${run[@]}") ;;
    test) packages+=("${test[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    web) packages+=("${web[@]}") ;;
    test-web) packages+=("${test_web[@]}") ;;
    fuzz) packages+=("${fuzz[@]}") ;;
    package) packages+=("${package[@]}") ;;
    check) packages+=("${check[@]}") ;;
    all) packages+=("${test[@]}" "${bench[@]}" "${test_web[@]}" "${fuzz[@]}" "${package[@]}" "${check[@]}") ;;
    *)
      echo "install-deps: unknown purpose \"$purpose\" (run test bench web test-web fuzz package check all)" >&2
      exit 2
      ;;
  esac
done

missing=()
for p in $(printf '%s\n' "${packages[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing for ${purposes[*]}: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
