#!/usr/bin/python3
"""Prints what the table shows now, read over AT-SPI, one fact a line: line (1 while the opponent
speaks), panel (the name of the panel on show), stake (the text of the stake box on show) and card1
(the name of the player's first card)."""
import sys

import pyatspi

from atspi_walk import program, walk


def main():
    app = program()
    if app is None:
        return 1
    line, panel, stake, card1 = 0, "", "", ""
    for n in walk(app):
        showing = n.getState().contains(pyatspi.STATE_SHOWING)
        role = n.getRoleName()
        if showing and (n.description or "").startswith("相手のせりふ") and n.name:
            line = 1
        if showing and role == "panel" and n.name != "所持金とメニュー":
            panel = n.name
        if showing and role == "text" and n.name.startswith("掛け金"):
            stake = n.queryText().getText(0, -1)
        if (n.description or "").startswith("キー: 1") and not card1:
            card1 = n.name
    print(f"line={line}\npanel={panel}\nstake={stake}\ncard1={card1}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
