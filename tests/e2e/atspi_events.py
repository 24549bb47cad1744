#!/usr/bin/python3
"""Listens on the accessibility bus as a screen reader does and writes one line per event of the
program named Varnok: type, detail1, role, name, separated by tabs. Runs until killed."""
import sys

import pyatspi

KINDS = ["object:state-changed:showing", "object:state-changed:focused", "focus:",
         "object:selection-changed"]


def heard(event):
    try:
        app = event.source.getApplication()
        if app is None or app.name != "Varnok":
            return
        role = event.source.getRoleName()
        name = event.source.name or ""
    except Exception:  # an object gone before we read it
        return
    print(f"{event.type}\t{event.detail1}\t{role}\t{name}".replace("\n", " "), flush=True)


def main():
    pyatspi.Registry.registerEventListener(heard, *KINDS)
    print("listening", flush=True)
    pyatspi.Registry.start()


if __name__ == "__main__":
    sys.exit(main())
