#!/usr/bin/env python3
"""Writes assets/Localization.csv from strings.py: a header, the suggestion line, then one line
per key (key, note, then the thirteen language columns in the order of the Language enum)."""
import csv
import io
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from strings import STRINGS, SUGGESTION  # noqa: E402

LANGUAGES = ["English", "Vietnamese", "Portuguese", "Russian", "German", "Thai", "Korean",
             "French", "ChineseSimplified", "ChineseTraditional", "Japanese", "Spanish", "Arabic"]


def main() -> int:
    rows = [SUGGESTION, *STRINGS]
    keys = set()
    for row in rows:
        if len(row) != 2 + len(LANGUAGES):
            print(f"localization: {row[0]}: {len(row) - 2} texts, expected {len(LANGUAGES)}")
            return 1
        if row[0] in keys or any(not text.strip(" \t\n") for text in row[2:]):
            print(f"localization: {row[0]}: repeated key or empty text")
            return 1
        keys.add(row[0])
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n")
    writer.writerow(["Key", "Note", *LANGUAGES])
    writer.writerows(rows)
    root = pathlib.Path(__file__).resolve().parents[2]
    (root / "assets" / "Localization.csv").write_text(out.getvalue(), encoding="utf-8")
    print(f"assets/Localization.csv: {len(STRINGS)} keys")
    return 0


if __name__ == "__main__":
    sys.exit(main())
