#!/usr/bin/env python3
"""Writes the browser build's page around the built game, in SITE_DIR:
- index.html from PAGE_DIR/index.html, with the page's own notices in every language (read
  from the language files the content names, in the order of its language list);
- the manifest and the icons;
- sw.js from PAGE_DIR/sw.js: the service worker, given every file of the site and a version
  made from their contents, so each build that changes any file is a new version.

usage: web_page.py SITE_DIR PAGE_DIR CONTENT_DIR
(the icons are read from CONTENT_DIR/images and from packaging/icons beside it)
"""
import hashlib
import json
import os
import shutil
import sys

PAGE_TEXTS = ("progressNotKept", "graphicsLost", "needsWebGL2")
ICONS = (("content/images/icon.png", "icon.png"), ("content/images/icon-512.png", "icon-512.png"),
         ("content/images/icon-maskable-512.png", "icon-maskable-512.png"),
         ("packaging/icons/128x128.png", "icon-128.png"))
SERVICE_WORKER = "sw.js"


def fail(message):
    print("web page: " + message, file=sys.stderr)
    sys.exit(1)


def read_json(path):
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        fail("cannot read %s: %s" % (path, e))


def page_texts(content):
    """Each language's notices, with what the page needs to pick the player's language."""
    game = read_json(os.path.join(content, "game.json"))
    list_path = os.path.join(content, game["languages"])
    out = []
    for name in read_json(list_path):
        language = read_json(os.path.join(os.path.dirname(list_path), name))
        entry = {"abr": language["languageABR"], "system": language["systemLanguage"],
                 "rtl": bool(language["rightToLeft"])}
        for key in PAGE_TEXTS:
            if not language.get(key):
                fail("%s has no text %s" % (name, key))
            entry[key] = language[key]
        out.append(entry)
    return out


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def site_files(site):
    """Every file the page may ask for, as paths relative to the site, sorted."""
    out = []
    for folder, _, files in os.walk(site):
        for name in files:
            relative = os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/")
            if relative != SERVICE_WORKER:
                out.append(relative)
    return sorted(out)


def version_of(site, files):
    digest = hashlib.sha256()
    for relative in files:
        digest.update(relative.encode() + b"\0")
        with open(os.path.join(site, relative), "rb") as f:
            digest.update(hashlib.sha256(f.read()).digest())
    return digest.hexdigest()[:16]


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    site, page, content = sys.argv[1:4]
    with open(os.path.join(page, "index.html"), encoding="utf-8") as f:
        html = f.read()
    marker = "/*PAGE_TEXTS*/[]"
    if marker not in html:
        fail("%s/index.html lacks %s" % (page, marker))
    texts = json.dumps(page_texts(content), ensure_ascii=False, separators=(",", ":"))
    write_if_changed(os.path.join(site, "index.html"), html.replace(marker, texts).encode())
    shutil.copyfile(os.path.join(page, "manifest.webmanifest"),
                    os.path.join(site, "manifest.webmanifest"))
    root = os.path.dirname(os.path.abspath(content))
    for source, target in ICONS:
        shutil.copyfile(os.path.join(root, source), os.path.join(site, target))

    with open(os.path.join(page, SERVICE_WORKER), encoding="utf-8") as f:
        worker = f.read()
    files = site_files(site)
    for marker, value in (('"/*VERSION*/"', json.dumps(version_of(site, files))),
                          ("/*FILES*/[]", json.dumps(files))):
        if marker not in worker:
            fail("%s/%s lacks %s" % (page, SERVICE_WORKER, marker))
        worker = worker.replace(marker, value)
    write_if_changed(os.path.join(site, SERVICE_WORKER), worker.encode())


if __name__ == "__main__":
    main()
