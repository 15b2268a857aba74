#!/usr/bin/env bash
# Regenerates the pictures of every menu screen in docs/screens (English, Arabic, Hebrew): the real
# game in a window under Xvfb, walked through by a script (see tests/backend/sdl/menu_screens_test.cpp).
# Run after a build: scripts/menu_screens.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -x "$build/tests/test_sdl" ] || { echo "menu_screens: build first ($build/tests/test_sdl is missing)"; exit 2; }
TANDEM_SCREENS_DIR="$PWD/docs/screens" SDL_AUDIODRIVER=dummy \
  "$build/tests/test_sdl" --gtest_filter='Languages/MenuScreens.*'
echo "menu_screens: docs/screens/menu_*.png written"
