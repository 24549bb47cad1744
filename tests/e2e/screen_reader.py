#!/usr/bin/python3
"""Reads the running program's accessible tree over AT-SPI, as a screen reader does, in the Bet
phase: the player's five cards by suit and rank, the opponent's five face down and naming nothing of
themselves, the money with its amount, BET by its Japanese name. Exit status 0 when all hold."""
import re
import sys

from atspi_walk import CARD, program, walk


def main():
    app = program()
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    nodes = list(walk(app))
    names = [n.name for n in nodes]
    failures = []
    cards = [n for n in names if CARD.match(n)]
    if len(cards) != 5:
        failures.append(f"{len(cards)} cards named by suit and rank, not the player's 5: {cards}")
    hidden = [n for n in nodes if n.name == "伏せたカード"]
    if len(hidden) != 5:
        failures.append(f"{len(hidden)} face-down cards, not 5")
    for n in hidden:
        if n.description or n.childCount:
            failures.append(f"a face-down card tells more: {n.description!r}, {n.childCount} children")
    if not any(re.match(r"^所持金 \d+円$", n) for n in names):
        failures.append("no money named with its amount")
    if "BET 掛け金を賭ける" not in names:
        failures.append("no BET button by its Japanese name")
    for failure in failures:
        print("FAIL:", failure)
    print(f"{len(nodes)} accessible objects read")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
