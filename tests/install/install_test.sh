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
id=org.example.tandem
entry="$prefix/share/applications/$id.desktop"
for f in "$game" "$content/cells.json" "$content/game.json" "$entry" "$prefix/share/metainfo/$id.metainfo.xml"; do
  [ -e "$f" ] || fail "$f was not installed"
done
grep -q '^Exec=tandem$' "$entry" || fail "desktop entry does not start tandem"
grep -q "^Icon=$id\$" "$entry" || fail "desktop entry does not name the icon $id"
[ ! -e "$content/README.md" ] || fail "authoring notes were installed"

# Each hicolor size a menu asks for holds a PNG of that size (its header's width and height).
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -e "$icon" ] || fail "$icon was not installed"
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')
  [ "$w $h" = "$size $size" ] || fail "$icon is $w x $h, not $size x $size"
done

# The desktop entry and the AppStream metadata as the desktop's own tools read them (when they
# are there): validate-tree also checks that the metadata's launchable is the installed entry.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refused $entry"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net --pedantic "$prefix" >/dev/null ||
    fail "appstreamcli refused the installed metadata: $(appstreamcli validate-tree --no-net --pedantic "$prefix")"
fi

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
