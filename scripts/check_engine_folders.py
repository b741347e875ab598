#!/usr/bin/env python3
"""Fails when the engine's folders include each other in a cycle.

Each top folder of engine/ (core, render, ui, ...) is one node; a backend subfolder such as
render/gl counts as its folder. An edge a -> b is an #include of "engine/b/..." from a file in
a. Prints every cycle found and exits 1, or exits 0 when the graph runs one way.
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"engine/([^/"]+)/', re.MULTILINE)
SOURCES = {".h", ".hpp", ".cpp", ".inl"}


def include_graph(engine):
    graph = {}
    for path in sorted(engine.rglob("*")):
        if path.suffix not in SOURCES or not path.is_file():
            continue
        folder = path.relative_to(engine).parts[0]
        edges = graph.setdefault(folder, {})
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if target != folder:
                edges.setdefault(target, path.relative_to(engine.parent).as_posix())
    return graph


def cycles(graph):
    """Every elementary cycle, each once, starting from its smallest folder."""
    found = []

    def walk(start, node, path):
        for nxt in sorted(graph.get(node, {})):
            if nxt == start:
                found.append(path + [start])
            elif nxt > start and nxt not in path:
                walk(start, nxt, path + [nxt])

    for start in sorted(graph):
        walk(start, start, [start])
    return found


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parents[1])
    graph = include_graph(root / "engine")
    found = cycles(graph)
    for cycle in found:
        steps = [f"{a} -> {b} ({graph[a][b]})" for a, b in zip(cycle, cycle[1:])]
        print("engine folders include each other: " + ", ".join(steps))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
