#!/usr/bin/env python3
"""Fails on any mutable static outside an Engine::Global, so ProgramState::Reset() sees it all.

Flags static data members and function-local statics that are neither const, constexpr nor a
Global, thread_local variables, and non-const variables at namespace scope.
"""
import argparse
import collections
import pathlib
import re
import sys

FOLDERS = ("engine", "game", "app")
SOURCES = {".h", ".hpp", ".cpp", ".cc"}
OWNER = "engine/core/ProgramState.h"  # holds the list every Global joins
NOISE = re.compile(r'R"(\w*)\(.*?\)\1"|//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"'
                   r"|'(?:\\.|[^'\\\n])*'|^[ \t]*#(?:\\\n|[^\n])*", re.S | re.M)
TEMPLATE = re.compile(r"^\s*template\s*(<([^<>]|<[^<>]*>)*>)?\s*")
NOT_A_VARIABLE = re.compile(r"(using|typedef|friend|namespace|class|struct|union|enum|extern"
                            r"|return|static_assert|concept)\b")


def strip_noise(text):
    """Comments, literals and preprocessor lines go; line breaks stay."""
    def blank(match):
        kept = '""' if match.group().startswith(('"', 'R"')) else ""
        return kept + "\n" * match.group().count("\n")
    return NOISE.sub(blank, text)


def declarator(statement):
    """The statement up to its initializer, with template arguments folded to <>."""
    depth, end = 0, len(statement)
    for i, ch in enumerate(statement):
        if depth == 0 and ch in "={":
            end = i
            break
        depth += 1 if ch in "<([" else -1 if ch in ">)]" and depth else 0
    head = re.sub(r"\[[^\]]*\]", "[]", statement[:end])
    while re.search(r"<[^<>]*[^<>\s][^<>]*>", head):
        head = re.sub(r"<[^<>]*>", "", head)  # innermost first
    return " ".join(head.split())


def is_mutable(statement, scope):
    """Whether one statement in a namespace ("ns"), class or code scope is a mutable static."""
    text = re.sub(r"\[\[.*?\]\]|^\s*((public|private|protected)\s*:\s*)+", "", statement)
    text = TEMPLATE.sub("", text).strip()
    head = declarator(text)
    words = re.findall(r"\w+", head)
    is_static = "static" in words or "thread_local" in words
    if NOT_A_VARIABLE.match(text) or "operator" in words or len(words) < 2:
        return False
    if scope != "ns" and not is_static:
        return False  # an instance member or a plain local
    if "(" in head and not re.search(r"\(\s*[*&]", head) and scope != "code":
        return False  # a function, not a function pointer
    if "constexpr" in words:
        return False
    if "*" in head:
        return not re.search(r"\*\s*const\b[^*]*$", head)  # the pointer itself is const
    return not re.search(r"\bconst\b|\bGlobal\b", head)


def scope_of(head, enclosing):
    """What a `{` after `head` opens: "ns", "class", "code", or "init" (a variable's value)."""
    bare = declarator(TEMPLATE.sub("", head) + "=")
    if re.match(r"(namespace\b|extern\s*\"\")", bare):
        return "ns"
    if re.search(r"\benum\b", bare):
        return "init"
    if re.search(r"\b(class|struct|union)\b[^=(]*$", bare):
        return "class"
    if enclosing == "code":
        return "init" if re.search(r"\b(static|thread_local)\b", bare) else "code"
    return "init" if "=" in head or "(" not in bare else "code"


def find(text):
    """(line, statement) for each mutable static in one source's text."""
    scopes = [("ns", "", 1)]
    head, start, line, found = "", 1, 1, []
    for ch in strip_noise(text):
        kind = scopes[-1][0]
        if ch == ";":
            if is_mutable(head, "code" if kind == "init" else kind):
                found.append((start, " ".join(head.split())))
            head = ""
        elif ch == "{":
            opened = scope_of(head, "code" if kind == "init" else kind)
            scopes.append((opened, head + "{" if opened == "init" else "", start))
            head = ""
        elif ch == "}":
            kind, saved, start = scopes.pop() if len(scopes) > 1 else ("ns", "", line)
            head = saved + "}" if kind == "init" else ""
        else:
            if not head.strip() and not ch.isspace():
                start = line
            head += ch
        line += ch == "\n"
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--only", action="append", choices=FOLDERS, help="scan just this folder")
    parser.add_argument("--except", dest="skip", action="append", default=[],
                        help="leave out this folder (repeatable; one converted elsewhere)")
    parser.add_argument("--count", action="store_true", help="print a count per folder")
    parser.add_argument("--root", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    counts = collections.Counter()
    for folder in args.only or FOLDERS:
        for path in sorted((args.root / folder).rglob("*")):
            name = path.relative_to(args.root).as_posix()
            skipped = any(name.startswith(other.rstrip("/") + "/") for other in args.skip)
            if path.suffix not in SOURCES or name == OWNER or skipped:
                continue
            for line, statement in find(path.read_text(encoding="utf-8", errors="replace")):
                print(f"{name}:{line}: mutable static outside a Global: {statement}")
                counts[path.parent.relative_to(args.root).as_posix()] += 1
    if args.count:
        for folder, count in sorted(counts.items()):
            print(f"{count:5} {folder}")
        print(f"{sum(counts.values()):5} in all")
    return 1 if counts else 0


if __name__ == "__main__":
    sys.exit(main())
