#!/usr/bin/env python3
"""Turns a text drawing of a level into a level image (one pixel per cell).

Each character is one cell; the symbols are those of content/cells.json ('.' ground, '_' hole,
'R'/'B' pawn starts, 'r'/'b' goals, 'D' door, 'S' switch, 'F' fragile ground, 'W' wall). All
lines must have the same length. Lines starting with ';' are comments.

    scripts/ascii_to_level.py level.txt level.png
"""
import json
import pathlib
import struct
import sys
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent


def palette():
    cells = json.loads((ROOT / "content" / "cells.json").read_text())["cells"]
    return {c["symbol"]: bytes(c["rgba"]) for c in cells}


def write_png(path, rows):
    height, width = len(rows), len(rows[0]) // 4

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + row for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    pathlib.Path(path).write_bytes(png)


def main(src, dst):
    colours = palette()
    lines = [l.rstrip("\n") for l in pathlib.Path(src).read_text().splitlines()]
    lines = [l for l in lines if l and not l.startswith(";")]
    if not lines or len({len(l) for l in lines}) != 1:
        sys.exit(f"{src}: every line of the drawing must have the same length")
    rows = []
    for n, line in enumerate(lines, 1):
        unknown = sorted(set(line) - colours.keys())
        if unknown:
            sys.exit(f"{src}:{n}: unknown cell symbol {unknown[0]!r}")
        rows.append(b"".join(colours[ch] for ch in line))
    write_png(dst, rows)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
