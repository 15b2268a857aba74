#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed binary headless on its
# installed content (no --content): it must play and solve from PREFIX/share/tandem, and a
# damaged file there must be the one it names.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d "${TMPDIR:-/tmp}/tandem-install-XXXXXX")"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
game="$prefix/bin/tandem"
content="$prefix/share/tandem"
for f in "$game" "$content/cells.json" "$content/game.json" \
         "$prefix/share/applications/tandem.desktop" "$prefix/share/metainfo/tandem.metainfo.xml" \
         "$prefix/share/icons/hicolor/256x256/apps/tandem.png"; do
  [ -e "$f" ] || fail "$f was not installed"
done
grep -q '^Exec=tandem$' "$prefix/share/applications/tandem.desktop" || fail "desktop entry does not start tandem"
[ ! -e "$content/README.md" ] || fail "authoring notes were installed"

"$game" --headless --frames 30 || fail "the installed game did not run headless (exit $?)"
out="$("$game" solve "$content/levels/samples/01_open_field.png")" || fail "solve failed: $out"
[[ "$out" == optimum* ]] || fail "solve printed: $out"

# A damaged installed cell list must be the one the game complains about.
echo '{}' >"$content/cells.json"
set +e
err="$("$game" solve "$content/levels/samples/01_open_field.png" 2>&1)"
status=$?
set -e
[ "$status" -eq 2 ] || fail "a damaged installed cell list gave exit $status, not 2: $err"
[[ "$err" == *"$content/cells.json"* ]] || fail "the game did not read its installed content: $err"
echo "install test: installed into $prefix, played and solved from $content"
