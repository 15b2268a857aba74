#!/usr/bin/env bash
# Pictures of each world's board in play beside its world card, in two palettes, for docs/screens:
# board_<world>_<palette>.png (card left, board right), from the real game in a 540 x 960 window
# under Xvfb. The card is the worlds screen of a player whose last world is that one; the board
# is the world's sixth level once its entrance is over.
# Run after a build: scripts/board_screens.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tandem="$build/src/app/tandem"
[ -x "$tandem" ] || { echo "board_screens: build first ($tandem is missing)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "board_screens: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 2; }
out="$PWD/docs/screens"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
worlds=(meadow castle glacier)
names=(Meadow Castle Glacier)

# A save of a player who has reached every world, last played `$2` (its index), in palette `$3`.
seed_store() {
  python3 - "$1" "$2" "$3" <<'PY'
import sqlite3, sys
path, world, palette = sys.argv[1], int(sys.argv[2]), sys.argv[3]
db = sqlite3.connect(path)
db.execute("CREATE TABLE IF NOT EXISTS tandem_store (key TEXT PRIMARY KEY NOT NULL, value NOT NULL,"
           " sum INTEGER) WITHOUT ROWID")
rows = {"RecentWorld": world, "FarthestWorld": 2, "colors-equipped": palette,
        "colors-OwnedColors": '{"items":["Original","Night","Paper"]}'}
for name in ("Meadow", "Castle", "Glacier"):
    rows[name] = 12
    rows[name + "Current"] = 6
for key, value in rows.items():
    db.execute("INSERT OR REPLACE INTO tandem_store (key, value, sum) VALUES (?, ?, NULL)", (key, value))
db.commit()
PY
}

# Joins PNG pictures of one height side by side (8-bit RGB or RGBA, as the game writes them).
join_side_by_side() {
  python3 - "$@" <<'PY'
import struct, sys, zlib
def read(path):
    data = open(path, "rb").read()
    pos, chunks = 8, {}
    idat = b""
    while pos < len(data):
        n, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + n]
        if kind == b"IHDR": chunks["IHDR"] = body
        if kind == b"IDAT": idat += body
        pos += 12 + n
    w, h, depth, colour = struct.unpack(">IIBB", chunks["IHDR"][:10])
    if depth != 8 or colour not in (2, 6): sys.exit(f"board_screens: {path}: not 8-bit RGB(A)")
    bpp = 3 if colour == 2 else 4
    raw, stride, rows, prev = zlib.decompress(idat), w * bpp, [], bytearray(w * bpp)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(b"".join(bytes(line[j:j + 3]) for j in range(0, stride, bpp)))
        prev = line
    return w, h, rows
out, pictures = sys.argv[1], [read(p) for p in sys.argv[2:]]
h = min(p[1] for p in pictures)
w = sum(p[0] for p in pictures)
raw = b"".join(b"\0" + b"".join(p[2][y] for p in pictures) for y in range(h))
def chunk(kind, body): return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
open(out, "wb").write(png)
PY
}

export SDL_AUDIODRIVER=dummy
for i in "${!worlds[@]}"; do
  for palette in Original Night; do
    save="$work/${worlds[$i]}_$palette.sqlite"
    seed_store "$save" "$i" "$palette"
    card="$work/card.png" board="$work/board.png"
    # The worlds button of the home screen, once the splash is over.
    printf 'wait seconds 7.6\nclick 270 398\ntouch move 2 2\nwait seconds 1.4\nscreenshot %s\nwait frames 1\nquit\n' \
      "$card" >"$work/card.script"
    printf 'wait seconds 3.5\nscreenshot %s\nwait frames 1\nquit\n' "$board" >"$work/board.script"
    xvfb-run -a -s "-screen 0 1280x1024x24" "$tandem" --save "$save" --time-url= \
      --script "$work/card.script" >/dev/null
    xvfb-run -a -s "-screen 0 1280x1024x24" "$tandem" --save "$save" --time-url= \
      --level "content/levels/${worlds[$i]}/06.png" --script "$work/board.script" >/dev/null
    name=$(echo "$palette" | tr 'A-Z' 'a-z')
    join_side_by_side "$out/board_${worlds[$i]}_$name.png" "$card" "$board"
    echo "board_screens: docs/screens/board_${worlds[$i]}_$name.png"
  done
done
