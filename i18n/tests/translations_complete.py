#!/usr/bin/env python3
"""Runs lupdate, as the build target update_translations does, on a temporary copy of varnok_en.ts and
fails on every message that is not finished: unfinished (new or changed in the code, not translated
yet), vanished or obsolete (no longer in the code). The repository's file is never written.

Usage: translations_complete.py <lupdate> <varnok_en.ts> <file listing the sources> [lupdate options...]
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    lupdate, ts, sources, options = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        run = subprocess.run([lupdate, *options, "@" + sources, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr, sep="\n")
            print("lupdate failed")
            return 1
        with open(copy, encoding="utf-8") as file:
            text = file.read()
    # lupdate writes CR as <byte value="xd"/>, which is no XML the parser takes inside text.
    tree = ET.fromstring(re.sub(r'<byte value="x([0-9a-f]+)"/>',
                                lambda m: "&#x%s;" % m.group(1), text))
    bad = []
    for context in tree.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            kind = message.find("translation").get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                bad.append((kind, name, message.findtext("source")))
    for kind, name, source in bad:
        print("%s: %s: %s" % (kind, name, source.replace("\r", "\\r").replace("\n", "\\n")))
    if bad:
        print("%d message(s) of %s are not finished; run the build target update_translations and "
              "translate them" % (len(bad), os.path.basename(ts)))
        return 1
    print("every message is translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
