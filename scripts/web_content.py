#!/usr/bin/env python3
"""Stages content/ and the language fonts for the browser build, made small for a phone's first
load:
- PRELOAD/content: what the page's file system holds from the start (the game reads it while
  it starts): the JSON, the level images and the pictures, recompressed without loss
  (zopflipng, when installed); the authoring notes (README.md, the levels' text drawings), the
  application icons and the worlds the game does not list (with their pictures and levels)
  stay out. Each sound file is there as an empty stand-in, so the sound
  lists load as they do on the desktop; the page fetches the sound itself after the first frame.
- The world pictures, which no screen shows before the worlds page, are fetched after the
  first frame too: the file system starts with a fully transparent picture of the same size
  in each one's place, and PRELOAD/page/later.txt lists them for the page.
- SITE/content: the sound files and the world pictures themselves, served beside the page.
- PRELOAD/fonts/NAME.ttf: each language font cut down to the letters the shipped texts use
  (every string of content/'s JSON and of the game's code, plus printable ASCII, Latin-1 and
  common punctuation), as WOFF2, which the page's canvas reads like the font itself.

usage: web_content.py CONTENT_DIR SOURCE_DIR PRELOAD_DIR SITE_DIR FONT...
(SOURCE_DIR is src/, whose string literals are searched for letters too.)
"""
import glob
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib

SOUND_SUFFIXES = (".ogg", ".wav")
LATER_PICTURES = re.compile(r"^images/worlds/[^/]+\.png$")
LEFT_OUT = re.compile(r"(^|/)README\.md$|^levels/.*\.txt$|^images/icon[^/]*\.png$")
# Letters kept in every font whether the texts use them today or not: printable ASCII, Latin-1,
# dashes, quotes and the ellipsis, and both sets of Arabic digits.
BASE_LETTERS = "U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+0660-0669,U+06F0-06F9"


def fail(message):
    print("web content: " + message, file=sys.stderr)
    sys.exit(1)


def strings_of(value, out):
    if isinstance(value, str):
        out.update(value)
    elif isinstance(value, dict):
        for item in value.values():
            strings_of(item, out)
    elif isinstance(value, list):
        for item in value:
            strings_of(item, out)


def letters_used(content, source):
    """Every character of content/'s JSON strings and of the code's string literals."""
    used = set()
    for path in glob.glob(os.path.join(content, "**", "*.json"), recursive=True):
        strings_of(read_json(path), used)
    literal = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
    for path in glob.glob(os.path.join(source, "**", "*.[ch]pp"), recursive=True):
        with open(path, encoding="utf-8") as f:
            for text in literal.findall(f.read()):
                used.update(c for c in text if ord(c) > 0x7E)
    return sorted(c for c in used if ord(c) >= 0x20)


def read_json(path):
    with open(path, encoding="utf-8") as f:
        try:
            return json.load(f)
        except ValueError as e:
            fail("%s is not JSON: %s" % (path, e))


def unlisted_world_files(content):
    """The files only worlds the game does not list name (their JSON, picture and levels)."""
    listed, queue = set(), list(read_json(os.path.join(content, "game.json")).get("worlds", []))
    while queue:
        world = os.path.normpath(queue.pop())
        if world in listed or not os.path.isfile(os.path.join(content, world)):
            continue
        listed.add(world)
        bonus = read_json(os.path.join(content, world)).get("bonusLevels")
        if isinstance(bonus, str):
            queue.append(bonus)

    def files_of(world):
        data = read_json(os.path.join(content, world))
        named = {world}
        if isinstance(data.get("worldImage"), str):
            named.add(os.path.normpath(data["worldImage"]))
        for level in data.get("levels", []):
            if isinstance(level, dict) and isinstance(level.get("levelMap"), str):
                named.add(os.path.normpath(level["levelMap"]))
        return named

    kept = set().union(*(files_of(w) for w in listed)) if listed else set()
    unlisted = set()
    for name in os.listdir(os.path.join(content, "worlds")):
        world = os.path.normpath(os.path.join("worlds", name))
        if name.endswith(".json") and world not in listed:
            unlisted |= files_of(world)
    return {path.replace(os.sep, "/") for path in unlisted - kept}


def newer(source, target):
    return not os.path.exists(target) or os.path.getmtime(source) > os.path.getmtime(target)


def stage_picture(source, target, zopfli):
    if not newer(source, target):
        return
    if zopfli:
        # Lossless: the same pixels, colours under full transparency included.
        result = subprocess.run([zopfli, "-y", "-q", source, target], capture_output=True)
        if result.returncode == 0 and os.path.getsize(target) <= os.path.getsize(source):
            return
    shutil.copyfile(source, target)


def transparent_png(source):
    """A fully transparent RGBA picture of the size of the PNG `source`."""
    with open(source, "rb") as f:
        header = f.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n" or header[12:16] != b"IHDR":
        fail("%s is not a PNG picture" % source)
    width, height = struct.unpack(">II", header[16:24])

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    rows = (b"\0" * (1 + 4 * width)) * height  # each row: filter 0, then zero pixels
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def stage_content(content, preload, site):
    zopfli = shutil.which("zopflipng")
    if not zopfli:
        print("web content: zopflipng is not installed; pictures are copied as they are")
    wanted, unlisted, later = set(), unlisted_world_files(content), []
    for folder, _, files in os.walk(content):
        for name in files:
            source = os.path.join(folder, name)
            relative = os.path.relpath(source, content).replace(os.sep, "/")
            if LEFT_OUT.search(relative) or relative in unlisted:
                continue
            target = os.path.join(preload, "content", relative)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            wanted.add(os.path.normpath(target))
            served = os.path.join(site, "content", relative)
            if name.lower().endswith(SOUND_SUFFIXES):
                os.makedirs(os.path.dirname(served), exist_ok=True)
                if newer(source, served):
                    shutil.copyfile(source, served)
                open(target, "wb").close()
            elif LATER_PICTURES.search(relative):
                os.makedirs(os.path.dirname(served), exist_ok=True)
                stage_picture(source, served, zopfli)
                write_if_changed(target, transparent_png(source))
                later.append("/content/" + relative)
            elif name.lower().endswith(".png"):
                stage_picture(source, target, zopfli)
            elif newer(source, target):
                shutil.copyfile(source, target)
    os.makedirs(os.path.join(preload, "page"), exist_ok=True)
    write_if_changed(os.path.join(preload, "page", "later.txt"),
                     "".join(path + "\n" for path in sorted(later)).encode())
    # Files gone from content/ leave the staged copy too.
    for folder, _, files in os.walk(os.path.join(preload, "content")):
        for name in files:
            path = os.path.normpath(os.path.join(folder, name))
            if path not in wanted:
                os.remove(path)


def stage_fonts(fonts, letters, preload):
    folder = os.path.join(preload, "fonts")
    os.makedirs(folder, exist_ok=True)
    text_file = os.path.join(folder, "letters.txt")
    with open(text_file, "w", encoding="utf-8") as f:
        f.write("".join(letters))
    for font in fonts:
        if not os.path.isfile(font):
            fail("the font %s is missing (apt-get install fonts-noto-core)" % font)
        target = os.path.join(folder, os.path.basename(font))
        command = ["pyftsubset", font, "--text-file=" + text_file, "--unicodes=" + BASE_LETTERS,
                   "--layout-features=*", "--no-hinting", "--desubroutinize",
                   "--flavor=woff2", "--output-file=" + target]
        try:
            result = subprocess.run(command, capture_output=True, text=True)
        except FileNotFoundError:
            fail("pyftsubset is missing (apt-get install fonttools python3-brotli)")
        if result.returncode != 0:
            fail("cannot cut down %s: %s" % (font, result.stderr.strip()))
    os.remove(text_file)


def main():
    if len(sys.argv) < 5:
        fail(__doc__)
    content, source, preload, site = sys.argv[1:5]
    stage_content(content, preload, site)
    stage_fonts(sys.argv[5:], letters_used(content, source), preload)


if __name__ == "__main__":
    main()
