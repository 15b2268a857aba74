#!/usr/bin/env bash
# Builds the .deb with cpack into a temporary folder and checks what apt would install: the
# binary in /usr/games running headless on the package's own content from wherever the tree is
# unpacked, a desktop entry that names it, dependencies on every library and data package the
# game needs at run time (linked or opened by name), each named once, and lintian (when it is
# there) finding no error but the placeholder maintainer address.
# Usage: deb_test.sh BUILD_DIR
set -euo pipefail
build="$1"
out="$(mktemp -d "${TMPDIR:-/tmp}/tandem-deb-XXXXXX")"
trap 'rm -rf "$out"' EXIT
fail() { echo "deb test: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$out/cpack.log")"
debs=("$out"/tandem_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || fail "cpack wrote no tandem_*.deb"

root="$out/root"
dpkg-deb -x "$deb" "$root"
[ -x "$root/usr/games/tandem" ] || fail "the package has no /usr/games/tandem"
[ ! -e "$root/usr/bin" ] || fail "the package still has /usr/bin"
"$root/usr/games/tandem" --headless --frames 30 || fail "the unpacked game did not run headless"
echo '{}' >"$root/usr/share/tandem/cells.json" # the content it reads is the package's own
set +e
err="$("$root/usr/games/tandem" solve "$root/usr/share/tandem/levels/samples/01_open_field.png" 2>&1)"
status=$?
set -e
[ "$status" -eq 2 ] && [[ "$err" == *"$root/usr/share/tandem/cells.json"* ]] ||
  fail "the unpacked game did not read the package's content (exit $status): $err"
entry="$root/usr/share/applications/org.example.tandem.desktop"
grep -q '^Exec=/usr/games/tandem$' "$entry" || fail "the desktop entry does not start /usr/games/tandem"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate refused the package's entry"
fi
for doc in usr/share/doc/tandem/copyright usr/share/doc/tandem/changelog.gz usr/share/man/man6/tandem.6.gz; do
  [ -s "$root/$doc" ] || fail "the package has no $doc"
done

# Linked (found by dpkg-shlibdeps) or opened by name (the GL driver, libcurl when it is loaded on
# first use, the fonts): every one must be a dependency, and none named twice.
depends="$(dpkg-deb -f "$deb" Depends)"
names="$(tr ',' '\n' <<<"$depends" | awk '{print $1}')"
for package in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libepoxy0 libfribidi0 libsqlite3-0 \
               libcurl4 libgl1 libegl1 libgl1-mesa-dri fonts-noto-core fonts-dejavu-core; do
  grep -qx "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done
twice="$(sort <<<"$names" | uniq -d | xargs)"
[ -z "$twice" ] || fail "Depends names $twice more than once: $depends"

if command -v lintian >/dev/null; then
  lintian --fail-on error --suppress-tags bogus-mail-host,bogus-mail-host-in-debian-changelog \
    "$deb" >"$out/lintian.log" 2>&1 || fail "lintian: $(grep -v '^running with root' "$out/lintian.log")"
fi
echo "deb test: $(basename "$deb") unpacks, runs from /usr/games and depends on what it needs"
