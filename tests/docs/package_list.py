#!/usr/bin/env python3
"""Holds the package table in docs/testing.md to scripts/deps.sh, which prints it.

Usage: package_list.py source_dir [--write]

The table sits between the two marker lines below; --write puts deps.sh's table there.
"""
import subprocess
import sys

BEGIN = "<!-- packages: scripts/deps.sh --markdown -->\n"
END = "<!-- end of packages -->\n"


def main():
    source = sys.argv[1]
    path = f"{source}/docs/testing.md"
    table = subprocess.run([f"{source}/scripts/deps.sh", "--markdown"], check=True, capture_output=True,
                           text=True).stdout
    with open(path, encoding="utf-8") as file:
        text = file.read()
    if text.count(BEGIN) != 1 or text.count(END) != 1 or text.index(BEGIN) > text.index(END):
        print(f"FAIL: {path} lacks the markers {BEGIN.strip()} and {END.strip()}", file=sys.stderr)
        return 1
    head, rest = text.split(BEGIN)
    shown, tail = rest.split(END)
    if shown == table:
        return 0
    if "--write" in sys.argv[2:]:
        with open(path, "w", encoding="utf-8") as file:
            file.write(head + BEGIN + table + END + tail)
        return 0
    print(f"FAIL: {path}'s package table differs from scripts/deps.sh's; to write it anew:\n"
          f"    python3 tests/docs/package_list.py . --write", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
