#!/usr/bin/env bash
# Installs the .deb on a clean Debian root and starts the game from its desktop entry the way a
# desktop menu does, under a virtual X server, then looks at what came up.
#
# Needs root (chroot, mount, apt inside the root) and Debian's archive, so it is a maintainer's
# check, not a CI test. Run it after `make deb`:
#   sudo scripts/desktop_menu_test.sh ROOT [DEB] [OUT]
# ROOT  a Debian root made with `debootstrap --variant=minbase bookworm ROOT` (made here if the
#       folder does not exist). Whatever an earlier run installed there is removed first: the
#       root goes back to its minimal set (the Essential and required packages and apt), so the
#       game's dependencies are installed from the .deb's own Depends.
# DEB   the package (default: the newest build/tandem_*.deb)
# OUT   where the screenshots go (default: build/desktop-menu-test)
#
# Steps: install the .deb alone with apt (no recommends); check the content and a headless run
# as a normal user; install a desktop menu (jgmenu over the LXDE menu tree) and GLib's launcher;
# check that the menu tree puts the entry under Games and that the icon resolves in the hicolor
# theme; start the game with `gio launch` on the installed entry (what GLib-based menus do), wait
# for its window, press F12 (the game's own screenshot) and grab the screen; end the game; then
# open jgmenu, take a picture of it, go into Games, take another, press Return on the game and
# check that its window comes up again.
# The X server runs on this machine; the root sees it through its socket folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
root="${1:?usage: desktop_menu_test.sh ROOT [DEB] [OUT]}"
deb="${2:-$(ls -t "$here"/build/tandem_*.deb 2>/dev/null | head -1)}"
out="${3:-$here/build/desktop-menu-test}"
id=org.example.tandem
user=player
fail() { echo "desktop menu test: $*" >&2; exit 1; }
step() { echo "== $*"; }
[ "$(id -u)" -eq 0 ] || fail "needs root (chroot, mount)"
[ -f "$deb" ] || fail "no package: run make deb first, or name it"
for tool in Xvfb xdotool xwd xwdtopnm pnmtopng mcookie xauth; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done
mkdir -p "$out"
rm -f "$out"/*.png

if [ ! -d "$root" ]; then
  command -v debootstrap >/dev/null || fail "debootstrap is missing"
  step "making a minimal Debian root in $root"
  debootstrap --variant=minbase bookworm "$root"
fi

# Mounts the root needs, each undone on exit; the X server and its socket likewise.
mounted=()
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
}
trap cleanup EXIT
bind() { # bind SOURCE TARGET-INSIDE-ROOT
  mkdir -p "$root$2"
  mountpoint -q "$root$2" && return
  mount --bind "$1" "$root$2"
  mounted+=("$root$2")
}
mountpoint -q "$root/proc" || { mount -t proc proc "$root/proc"; mounted+=("$root/proc"); }
bind /dev /dev
bind /dev/pts /dev/pts
bind /sys /sys
mkdir -p /tmp/.X11-unix
bind /tmp/.X11-unix /tmp/.X11-unix
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
# A normal user's login shell, as a desktop session starts programs (its PATH has /usr/games).
as_user() { chroot "$root" su - "$user" -c "$1"; }

step "back to the minimal set of packages"
in_root apt-get update -q >/dev/null
in_root apt-get --fix-broken install -y -q >/dev/null # what an interrupted run left half done
mapfile -t installed < <(in_root dpkg-query -W -f='${Package}\n')
mapfile -t minimal < <(in_root dpkg-query -W -f='${Package} ${Priority} ${Essential}\n' |
  awk '$2 == "required" || $3 == "yes" || $1 == "apt" { print $1 }')
in_root apt-mark auto "${installed[@]}" >/dev/null
in_root apt-mark manual "${minimal[@]}" >/dev/null
in_root apt-get autoremove --purge -y -q >/dev/null
in_root apt-get clean

step "installing $(basename "$deb") with apt"
cp "$deb" "$root/tmp/tandem.deb"
in_root apt-get install -y -q --no-install-recommends /tmp/tandem.deb >"$out/apt-install.log" ||
  { tail -20 "$out/apt-install.log"; fail "apt could not install the package"; }
in_root apt-get clean
grep -c '^Setting up' "$out/apt-install.log" | xargs echo "packages set up:"
in_root dpkg-query -W -f='Depends: ${Depends}\n' tandem
[ -x "$root/usr/games/tandem" ] || fail "the package did not install /usr/games/tandem"
# libcurl is opened by name on the first web request, so only Depends brings it.
in_root ldconfig -p | grep -q -E 'libcurl(-gnutls)?\.so\.4 ' || fail "no libcurl for the game to open"

# A new player each run: no save file, no screenshots from before.
! in_root id "$user" >/dev/null 2>&1 || in_root userdel -r "$user" 2>/dev/null
in_root useradd -m -s /bin/bash "$user"
as_user "tandem check /usr/share/tandem" >"$out/check.log" || fail "tandem check refused the installed content"
tail -1 "$out/check.log"
as_user "tandem --headless --frames 30" || fail "the installed game did not run headless"

step "a virtual X server and the user's cookie for it"
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
cookie=$(mcookie)
home="$root/home/$user"
rm -f "$out/xauth"
for file in "$out/xauth" "$home/.Xauthority"; do
  rm -f "$file" && touch "$file" && xauth -q -f "$file" add ":$display" . "$cookie"
done
in_root chown "$user:" "/home/$user/.Xauthority"
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -auth "$out/xauth" 2>"$out/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$display" ] || fail "Xvfb did not start: $(cat "$out/xvfb.log")"
export DISPLAY=":$display" XAUTHORITY="$out/xauth"

step "a desktop menu and GLib's launcher"
in_root apt-get install -y -q --no-install-recommends libglib2.0-bin jgmenu lxmenu-data python3-xdg \
  hicolor-icon-theme >>"$out/apt-install.log" || fail "apt could not install the menu"
in_root apt-get clean

step "the menu tree and the icon theme"
as_user "python3 -" <<EOF || fail "the menu does not find the game as a game, or its icon"
import sys
import xdg.IconTheme, xdg.Menu
menu = xdg.Menu.parse("/etc/xdg/menus/lxde-applications.menu")
def places(submenu, path):
    for entry in submenu.getEntries():
        if isinstance(entry, xdg.Menu.Menu):
            yield from places(entry, path + [entry.getName()])
        elif isinstance(entry, xdg.Menu.MenuEntry) and entry.DesktopFileID == "$id.desktop":
            yield "/".join(path)
found = list(places(menu, []))
print("menu places:", found)
for size in (16, 24, 32, 48, 64):
    print(f"icon at {size}:", xdg.IconTheme.getIconPath("$id", size, theme="hicolor"))
icon = xdg.IconTheme.getIconPath("$id", 48, theme="hicolor") or ""
sys.exit(0 if found == ["Games"] and "/hicolor/48x48/apps/$id.png" in icon else 1)
EOF

# Waits for the game's window, prints its id; its title and class must be the game's.
game_window() {
  local window
  window=$(timeout 20 xdotool search --sync --class tandem | head -1) || fail "no game window within 20 s"
  [ "$(xdotool getwindowname "$window")" = Tandem ] || fail "the window's title is $(xdotool getwindowname "$window")"
  echo "$window"
}
grab() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >"$out/$1.png"; echo "screen: $out/$1.png"; }
end_game() { # the game's process, by the id its window names
  local pid
  pid=$(xdotool getwindowpid "$1")
  kill "$pid"
  timeout 10 tail --pid="$pid" -f /dev/null || fail "the game did not end"
}

step "gio launch /usr/share/applications/$id.desktop"
as_user "DISPLAY=:$display gio launch /usr/share/applications/$id.desktop" || fail "gio launch failed"
window=$(game_window)
sleep 6
xdotool windowfocus "$window" mousemove --window "$window" 200 200 key F12
sleep 1
grab gio-launch
shots=("$home"/Pictures/*.png)
[ -e "${shots[0]}" ] || fail "F12 wrote no screenshot into ~/Pictures"
cp "${shots[@]}" "$out/" && echo "game's own screenshot: $out/$(basename "${shots[0]}")"
end_game "$window"

step "jgmenu: Games, Tandem"
# --simple: the menu ends once it has started something, as a panel's menu button does.
as_user "DISPLAY=:$display XDG_MENU_PREFIX=lxde- jgmenu --simple --csv-cmd='jgmenu_run lx' >/tmp/jgmenu.log 2>&1 &"
timeout 10 xdotool search --sync --class jgmenu >/dev/null || fail "jgmenu did not open: $(cat "$root/tmp/jgmenu.log")"
sleep 1
grab jgmenu-open
xdotool key Right # into the first submenu, Games (the only other one is System Tools)
sleep 1
grab jgmenu-games
xdotool key Return
window=$(game_window)
sleep 6
grab jgmenu-launch
end_game "$window"
echo "desktop menu test: the menu started the game (pictures in $out)"
