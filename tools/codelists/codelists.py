#!/usr/bin/env python3
"""Turns a code list (UTF-8 CSV, ";" separated, one header line, key in the first column)
into a constant C++ table sorted by key, for look-ups by halving.

    codelists.py --source-root SRC --output-root BIN --depfile FILE.d resources/codelists/x.csv

writes BIN/resources/codelists/x.h and x.cpp declaring `codelists::x` (a TCodeList). Rows are
sorted by the UTF-8 bytes of their key, the order in which the runtime compares. A repeated
key, a row with another number of cells than the header, an empty key or a cell holding a
quote is refused: the list is data that a person edits, and a silent choice between two rows
would be a wrong answer later.
"""
import argparse
import os
import re
import sys


def fail(path, line, message):
    sys.stderr.write(f"{path}:{line}: {message}\n")
    sys.exit(1)


def read_rows(path):
    with open(path, "rb") as f:
        data = f.read()
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        fail(path, 1, f"not UTF-8 ({e})")
    if text.startswith("\ufeff"):
        text = text[1:]
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines:
        fail(path, 1, "no header line")
    header = lines[0].rstrip("\r").split(";")
    rows = []
    seen = {}
    for number, line in enumerate(lines[1:], start=2):
        line = line.rstrip("\r")
        if line == "":
            fail(path, number, "empty line")
        cells = line.split(";")
        if len(cells) != len(header):
            fail(path, number, f"{len(cells)} cells, the header has {len(header)}")
        if cells[0] == "":
            fail(path, number, "empty key")
        if any('"' in c for c in cells):
            fail(path, number, "a quote in a cell")
        if cells[0] in seen:
            fail(path, number, f"key {cells[0]!r} repeated (first on line {seen[cells[0]]})")
        seen[cells[0]] = number
        rows.append(cells)
    rows.sort(key=lambda r: r[0].encode("utf-8"))
    return header, rows


def literal(text):
    return '"' + text.replace("\\", "\\\\") + '"'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source-root", required=True)
    ap.add_argument("--output-root", required=True)
    ap.add_argument("--depfile")
    ap.add_argument("list")
    args = ap.parse_args()

    rel = args.list
    src = os.path.join(args.source_root, rel)
    base = os.path.splitext(rel)[0]
    name = os.path.basename(base)
    if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", name):
        fail(src, 1, f"the file name {name!r} is no C++ name")
    header, rows = read_rows(src)

    out_h = os.path.join(args.output_root, base + ".h")
    out_cpp = os.path.join(args.output_root, base + ".cpp")
    os.makedirs(os.path.dirname(out_h), exist_ok=True)
    include = base + ".h"

    h = [
        f"// Generated from {rel} by tools/codelists/codelists.py; do not edit.",
        "#pragma once",
        "",
        '#include "ds2012/codelists/CodeList.h"',
        "",
        "namespace codelists {",
        f"extern const TCodeList {name};",
        f"inline constexpr int {name}_rows = {len(rows)};",
        "}",
        "",
    ]
    cpp = [
        f"// Generated from {rel} by tools/codelists/codelists.py; do not edit.",
        f'#include "{include}"',
        "",
        # Named per list: the units are compiled in unity batches.
        f"namespace codelists::{name}_data {{",
        "const char* const kHeader[] = {" + ", ".join(literal(c) for c in header) + "};",
        "const char* const kCells[] = {",
    ]
    for r in rows:
        cpp.append("    " + ", ".join(literal(c) for c in r) + ",")
    cpp += [
        "};",
        "}",
        "",
        "namespace codelists {",
        f"const TCodeList {name} = {{{literal(name)}, {len(header)}, {len(rows)}, {name}_data::kHeader,"
        f" {name}_data::kCells}};",
        "}",
        "",
    ]
    for path, lines in ((out_h, h), (out_cpp, cpp)):
        content = "\n".join(lines)
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                if f.read() == content:
                    continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
    if args.depfile:
        with open(args.depfile, "w", encoding="utf-8") as f:
            f.write(f"{out_h}: {src} {os.path.abspath(__file__)}\n")


if __name__ == "__main__":
    main()
