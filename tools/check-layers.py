#!/usr/bin/env python3
"""Fails when an object of the game read a header that it must not know: the floors of the house, the libraries that only
the engine and the desktop services see, and the rules that know no scene, scene object or panel (docs/architecture.md,
"The house").

Usage: check-layers.py BUILD_FOLDER [SOURCE_FOLDER]

It reads what the compiler itself read, from the build's own dependency log, so that no spelling of an include gets
past. The log is only read, never written: the build that runs this goes on writing it.
"""

import re
import struct
import sys
from pathlib import Path

SOURCE = Path(sys.argv[2] if len(sys.argv) > 2 else Path(__file__).resolve().parent.parent / "src").resolve()
GAME = ("app", "data", "factory", "features", "player", "progression", "save", "scenes", "screens", "services", "shop")

# The panel base, and the kit that panels start from. The base's own header is not a panel: every rule reads it through
# `IUIManager.h`, to ask whether the HUD is free.
PANEL_BASE = "UIObject"
PANEL_KIT = SOURCE / "framework/ui/Panel.h"

# Only the engine and the desktop services see the machine: its libraries, read at any remove, and the operating
# system's own headers, which the standard library reads for everyone and so count where a source names them.
MACHINE = "only the engine and the desktop services see the machine"
MACHINE_LIBRARIES = re.compile(r"/include/(SDL2|GLES\w*|EGL|KHR|pango-1\.0|cairo)/")
MACHINE_INCLUDE = re.compile(r"^[ \t]*#[ \t]*include[ \t]*[<\"](unistd\.h|sys/[^>\"]*)", re.M)


def read_dependency_log(log):
    """{object: [inputs]} from a ninja dependency log, the latest record of each object; paths as the log holds them."""
    if not log.is_file():
        sys.exit(f"{log}: no dependency log; the layers are checked in a Ninja build")
    data = log.read_bytes()
    signature = b"# ninjadeps\n"
    if not data.startswith(signature) or struct.unpack_from("<i", data, len(signature))[0] != 4:
        sys.exit(f"{log}: not a dependency log that this check can read (version 4)")
    paths, inputs = [], {}
    offset = len(signature) + 4
    while offset + 4 <= len(data):
        (head,) = struct.unpack_from("<I", data, offset)
        size = head & 0x7FFFFFFF
        body = data[offset + 4 : offset + 4 + size]
        if len(body) < size:
            break  # a record still being written: its object is not one this check waits for
        offset += 4 + size
        if head & 0x80000000:
            ids = struct.unpack_from(f"<{size // 4}i", body)
            inputs[ids[0]] = ids[3:]  # the object, its time in two words, then what it read
        else:
            paths.append(body[:-4].rstrip(b"\0").decode())
    return {paths[out]: [paths[i] for i in ids] for out, ids in inputs.items()}


def panel_headers():
    """Every header that declares a panel: a class deriving from the panel base, directly or through another panel."""
    declaration = re.compile(r"\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^{;]*)\{")
    bases_of, headers_of = {}, {}
    for header in SOURCE.rglob("*.h"):
        text = re.sub(r"//[^\n]*|/\*.*?\*/", "", header.read_text(), flags=re.S)
        for name, bases in declaration.findall(text):
            bases = re.sub(r"<[^<>]*>", "", re.sub(r"<[^<>]*>", "", bases))  # template arguments, two deep
            bases_of[name] = {base.split()[-1].split("::")[-1] for base in bases.split(",") if base.strip()}
            headers_of.setdefault(name, set()).add(header)
    panels = {PANEL_BASE}
    while grown := {name for name, bases in bases_of.items() if bases & panels and name not in panels}:
        panels |= grown
    declaring = set().union(*(headers_of.get(name, set()) for name in panels))
    return declaring - headers_of[PANEL_BASE] | {PANEL_KIT}


def part_of(path):
    return path.relative_to(SOURCE).parts


def sees_machine(path):
    return part_of(path)[0] == "engine" or part_of(path)[:2] == ("platform", "desktop")


def shows(header, panels):
    """A panel, scene or scene object: the scenes, the screens, a game folder's `panels/` and `scene/`, any panel."""
    part = part_of(header)
    if part[0] in ("scenes", "screens") or header in panels:
        return True
    return part[0] in GAME and ("panels" in part[:-1] or "scene" in part[:-1])


FLOORS = {
    "engine": (("engine",), "the engine knows nothing above it"),
    "platform": (("engine", "platform"), "the platform layer stands on the engine alone"),
    "framework": (("engine", "platform", "framework"), "the framework knows nothing of the game"),
}
RULE = "a rule knows no scene, scene object or panel: it raises an event, and they listen"


def problems_of(target, source, read, build, panels):
    """What one object of the game read that it must not know."""
    part = part_of(source)
    is_rule = "model" in part[:-1] or part[0] == "player"
    for entry in read:
        header = (build / entry).resolve()
        reason = None
        if MACHINE_LIBRARIES.search(entry) and not sees_machine(source):
            reason = MACHINE
        elif not header.is_relative_to(SOURCE) or header == source:
            continue
        elif part[0] in FLOORS and part_of(header)[0] not in FLOORS[part[0]][0]:
            reason = FLOORS[part[0]][1]
        elif is_rule and shows(header, panels):
            reason = RULE
        if reason:
            shown = f"src/{header.relative_to(SOURCE)}" if header.is_relative_to(SOURCE) else entry
            yield f"{target} (src/{source.relative_to(SOURCE)}) reads {shown}: {reason}"


def main():
    build = Path(sys.argv[1]).resolve()
    panels = panel_headers()
    problems = []
    for target, read in sorted(read_dependency_log(build / ".ninja_deps").items()):
        # The tools and tests may read anything; a source that is gone leaves its last record behind.
        found = re.fullmatch(r"src/CMakeFiles/\w+\.dir/(.+)\.o", target)
        if found and (SOURCE / found[1]).is_file():
            problems += problems_of(target, SOURCE / found[1], read, build, panels)
    for file in sorted(SOURCE.rglob("*")):
        if file.suffix in (".h", ".cpp") and not sees_machine(file):
            text = file.read_text()
            for named in MACHINE_INCLUDE.finditer(text):
                line = text.count("\n", 0, named.start()) + 1
                problems.append(f"src/{file.relative_to(SOURCE)}:{line}: includes <{named[1]}>: {MACHINE}")
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
