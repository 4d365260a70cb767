#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer it may not use.

A layer may include its own headers and those of the layers it is allowed
to use (the same lists the CMake files link). Platform headers are included
by name ("CDBDoc.h"); module headers by their path from the project root
("framework/CTBView.h"). Prints one line per offending include and exits 1.
"""
import os
import re
import sys

PLATFORM = ["mfc", "grid", "chart", "dockbar", "zyn_db", "koral_lib", "koral_util", "koral_base", "zyn_cmd"]

# What each layer may include besides itself (transitively closed).
USES = {
    "platform/mfc": [],
    "platform/grid": ["platform/mfc"],
    "platform/chart": ["platform/mfc", "platform/zyn_db"],
    "platform/dockbar": ["platform/mfc"],
    "platform/zyn_db": ["platform/mfc"],
    "platform/koral_lib": ["platform/mfc", "platform/zyn_db"],
    "platform/koral_util": ["platform/mfc", "platform/grid", "platform/zyn_db", "platform/koral_lib"],
    "platform/koral_base": ["platform/mfc", "platform/dockbar", "platform/zyn_db", "platform/koral_lib"],
    "platform/zyn_cmd": ["platform/mfc", "platform/zyn_db", "platform/koral_lib"],
    "framework": ["platform/" + p for p in PLATFORM],
    "tables": ["framework"] + ["platform/" + p for p in PLATFORM],
    "dialogs": ["framework"] + ["platform/" + p for p in PLATFORM],
    "views": ["tables", "dialogs", "framework"] + ["platform/" + p for p in PLATFORM],
    "module": ["views", "tables", "dialogs", "framework"] + ["platform/" + p for p in PLATFORM],
}
# Layers above the module use everything (host, tests, bench, tools).

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = (".h", ".hpp", ".cpp", ".inl")


def layer_of(rel):
    for layer in sorted(USES, key=len, reverse=True):
        if rel == layer or rel.startswith(layer + "/"):
            return layer
    return None


def main(root):
    # Where each platform header lives, by name.
    by_name = {}
    for p in PLATFORM:
        d = os.path.join(root, "platform", p)
        for dirpath, _, files in os.walk(d):
            for f in files:
                if f.endswith(SOURCES):
                    by_name.setdefault(f, "platform/" + p)
    bad = []
    for layer in USES:
        for dirpath, _, files in os.walk(os.path.join(root, layer)):
            for f in files:
                if not f.endswith(SOURCES):
                    continue
                path = os.path.join(dirpath, f)
                rel = os.path.relpath(path, root)
                with open(path, encoding="utf-8", errors="replace") as fh:
                    text = fh.read()
                for m in INCLUDE.finditer(text):
                    inc = m.group(1)
                    if "/" in inc:
                        if not os.path.exists(os.path.join(root, inc)):
                            if os.path.exists(os.path.join(dirpath, inc)):
                                bad.append(f"{rel}: \"{inc}\" is relative to its folder; write the path from the project root")
                            continue
                        target = layer_of(inc)
                    elif os.path.exists(os.path.join(dirpath, inc)):
                        if not layer.startswith("platform/"):
                            bad.append(f"{rel}: \"{inc}\" names a module header without its path")
                        continue
                    else:
                        target = by_name.get(inc)
                    if target is None or target == layer:
                        continue
                    if target not in USES[layer]:
                        bad.append(f"{rel}: includes \"{inc}\" of {target}, which {layer} may not use")
    for line in bad:
        print(line)
    print(f"{len(bad)} include(s) running up the layers")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")))
