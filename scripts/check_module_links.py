#!/usr/bin/env python3
"""Checks that each module of CMakeLists.txt and cmake/web.cmake names exactly the modules its
files include (DEPS of tandem_module), and that the layers hold: the engine stands on nothing
else, a backend on the engine and the shared backend code only, and no game folder on a backend.
Every folder shares src/ as its include path, so the compiler alone would not notice a folder
reaching past its links.

usage: check_module_links.py [SOURCE_DIR]   (exit 1 with one line per problem)
"""
import glob
import os
import re
import sys

KEYWORDS = ("DIRS", "DEPS", "USES", "EXPOSES", "TESTS_USE")
BACKENDS = {"headless", "desktop", "sdl", "backend_shared", "web"}
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def read_modules(root):
    """{name: (file, dirs, deps)} from every tandem_module call."""
    modules = {}
    for cmake in ("CMakeLists.txt", "cmake/web.cmake"):
        path = os.path.join(root, cmake)
        if not os.path.exists(path):
            continue
        text = re.sub(r"#[^\n]*", "", open(path, encoding="utf-8").read())
        for call in re.finditer(r"tandem_module\(([^)]*)\)", text):
            words = call.group(1).split()
            lists = {key: [] for key in KEYWORDS}
            current = None
            for word in words[1:]:
                if word in KEYWORDS:
                    current = word
                elif current:
                    lists[current].append(word)
            modules[words[0]] = (cmake, lists["DIRS"], lists["DEPS"])
    return modules


def included_modules(root, dirs, folder_of):
    """The modules whose folders the files of dirs include, and the files that do."""
    found = {}
    for folder in dirs:
        for path in sorted(glob.glob(os.path.join(root, folder, "*.[ch]pp"))):
            for line in open(path, encoding="utf-8"):
                match = INCLUDE.match(line)
                if not match:
                    continue
                module = folder_of.get(os.path.dirname("src/" + match.group(1)))
                if module:
                    found.setdefault(module, os.path.relpath(path, root))
    return found


def layer(name):
    if name.startswith("engine"):
        return "engine"
    return "backend" if name in BACKENDS else "game"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    modules = read_modules(root)
    folder_of = {folder: name for name, (_, dirs, _) in modules.items() for folder in dirs}
    problems = []
    for name, (cmake, dirs, deps) in sorted(modules.items()):
        included = included_modules(root, dirs, folder_of)
        included.pop(name, None)
        for module in sorted(set(included) - set(deps)):
            problems.append(f"{cmake}: {name} does not name {module}, which "
                            f"{included[module]} includes")
        for module in sorted(set(deps) - set(included)):
            problems.append(f"{cmake}: {name} names {module}, which none of its files include")
        for module in sorted(set(deps) | set(included)):
            allowed = {"engine": {"engine"}, "backend": {"engine"},
                       "game": {"engine", "game"}}[layer(name)]
            if module == "backend_shared" and name in BACKENDS:
                continue
            if module in modules and layer(module) not in allowed:
                problems.append(f"{cmake}: {name} ({layer(name)}) stands on {module} "
                                f"({layer(module)}), across the layers")
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"module links: {len(modules)} modules name what they include, layers hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
