#!/usr/bin/env python3
"""Drafts the shipped worlds' levels with `tandem generate` and writes them into content/.

Each level slot below names a board size, the features it teaches, an optimum range and a seed;
the generator drafts a few candidates for it and the slot's pick rule chooses one ("calm": the
candidate with the most distinct shortest solutions, for teaching levels; "hard": the one with the
fewest, so that finding a perfect solution takes thought). The chosen board is written as content/levels/WORLD/NN.png with its text drawing beside it
(NN.txt, readable by scripts/ascii_to_level.py), and the world file's "levels" list is rewritten
with the solver's optimum; everything else in the world file is kept as it stands.

    scripts/draft_worlds.py build/src/app/tandem [WORLD...]
"""
import json
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

NONE, DS, F, W, FW = "", "doors,switches", "fragile", "walls", "fragile,walls"

# (size, features, optimum range, pick)
WORLDS = {
    "meadow": [
        ("5x4", NONE, "2-3", "calm"), ("5x5", NONE, "3-4", "calm"), ("5x5", NONE, "4-5", "calm"),
        ("5x5", NONE, "5-6", "calm"), ("6x5", NONE, "6-7", "hard"), ("6x5", NONE, "7-8", "hard"),
        ("6x6", NONE, "8-9", "hard"), ("6x6", NONE, "9-10", "hard"), ("6x6", NONE, "10-11", "hard"),
        ("7x6", NONE, "11-12", "hard"), ("7x7", NONE, "12-14", "hard"), ("7x7", NONE, "14-16", "hard"),
    ],
    "meadow_bonus": [
        ("7x7", NONE, "16-18", "hard"), ("7x7", NONE, "17-19", "hard"),
        ("8x7", NONE, "18-21", "hard"), ("8x8", NONE, "20-24", "hard"),
    ],
    "castle": [
        ("5x5", DS, "4-6", "calm"), ("5x5", DS, "5-7", "calm"), ("6x5", DS, "6-8", "calm"),
        ("6x5", DS, "7-9", "hard"), ("6x6", DS, "8-10", "hard"), ("6x6", DS, "9-11", "hard"),
        ("6x6", DS, "10-12", "hard"), ("7x6", DS, "11-13", "hard"), ("7x6", DS, "12-14", "hard"),
        ("7x7", DS, "13-15", "hard"), ("7x7", DS, "14-16", "hard"), ("7x7", DS, "15-18", "hard"),
    ],
    "castle_bonus": [
        ("7x7", DS, "17-20", "hard"), ("7x7", DS, "18-21", "hard"),
        ("8x7", DS, "19-23", "hard"), ("8x8", DS, "21-25", "hard"),
    ],
    "glacier": [
        ("5x5", F, "6-9", "calm"), ("5x5", F, "8-10", "calm"), ("6x5", F, "9-11", "hard"),
        ("6x5", W, "7-9", "calm"), ("6x6", W, "8-10", "hard"), ("6x6", W, "9-11", "hard"),
        ("6x6", FW, "10-12", "calm"), ("7x6", FW, "11-13", "hard"), ("7x6", FW, "12-14", "hard"),
        ("7x7", FW, "13-15", "hard"), ("7x7", FW, "14-16", "hard"), ("7x7", FW, "15-18", "hard"),
    ],
    "glacier_bonus": [
        ("7x7", FW, "17-20", "hard"), ("7x7", DS + ",fragile", "17-21", "hard"),
        ("8x7", DS + ",walls", "18-22", "hard"), ("8x8", DS + "," + FW, "20-25", "hard"),
    ],
}

CANDIDATES = 8
HEADER = re.compile(r"^(\S+) optimum (\d+) states (\d+) shortest (\d+)$")


def draft(tandem, size, features, optimum, seed, out):
    cmd = [tandem, "generate", "--size", size, "--optimum", optimum, "--count", str(CANDIDATES),
           "--seed", str(seed)]
    if features:
        cmd += ["--features", features]
    cmd += ["--out", str(out)]
    run = subprocess.run(cmd, capture_output=True, text=True)
    found, lines = [], run.stdout.splitlines()
    for i, line in enumerate(lines):
        m = HEADER.match(line)
        if m:
            drawing = []
            for row in lines[i + 1:]:
                if not row:
                    break
                drawing.append(row)
            found.append((pathlib.Path(m[1]), int(m[2]), int(m[4]), drawing))
    if not found:
        sys.exit(f"no board for {size} {features or 'plain'} {optimum}: {run.stderr.strip()}")
    return found, cmd


def main():
    tandem = sys.argv[1]
    names = sys.argv[2:] or list(WORLDS)
    for w, name in enumerate(WORLDS):
        if name not in names:
            continue
        folder = CONTENT / "levels" / name
        folder.mkdir(parents=True, exist_ok=True)
        drafts = []
        with tempfile.TemporaryDirectory() as tmp:
            for slot, (size, features, optimum, pick) in enumerate(WORLDS[name], start=1):
                out = pathlib.Path(tmp) / str(slot)
                found, cmd = draft(tandem, size, features, optimum, (w + 1) * 100 + slot, out)
                chosen = (max if pick == "calm" else min)(found, key=lambda c: (c[2], -c[1]))
                command = " ".join(["tandem"] + cmd[1:-2])
                note = f"; {command}: board {found.index(chosen) + 1}"
                drafts.append((features, chosen[1], chosen[2], chosen[0].read_bytes(), chosen[3], note))
        # The difficulty curve: within each run of slots teaching the same features, shorter
        # optima first, and for equal optima the board with more shortest solutions.
        first_of = {}
        for i, d in enumerate(drafts):
            first_of.setdefault(d[0], i)
        drafts.sort(key=lambda d: (first_of[d[0]], d[1], -d[2]))
        levels = []
        for number, (features, opt, states, png, drawing, note) in enumerate(drafts, start=1):
            (folder / f"{number:02d}.png").write_bytes(png)
            (folder / f"{number:02d}.txt").write_text(
                f"{note}, optimum {opt}, {states} shortest solution(s)\n" + "\n".join(drawing) + "\n")
            levels.append({"levelMap": f"levels/{name}/{number:02d}.png", "optimumNumOfSteps": opt})
            print(f"{name} {number:02d}: {features or 'plain'} optimum {opt} shortest {states}")
        world_file = CONTENT / "worlds" / f"{name}.json"
        world = json.loads(world_file.read_text())
        world["levels"] = levels
        text = json.dumps(world, ensure_ascii=False, indent=2)
        world_file.write_text(text + "\n")


if __name__ == "__main__":
    main()
