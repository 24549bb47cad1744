#!/usr/bin/python3
"""Checks the running program's accessible tree as a screen reader walks it, on one screen:
  atspi_tree.py title    the title screen with a balloon up: no shape, no pointer, nothing shown
                         without a name
  atspi_tree.py ready    the table before a deal: no card, no shape, no stray label; the panel on
                         show is a named group; nothing shown goes without a name
  atspi_tree.py bet      the table after the deal: the opponent's five cards, then the player's
  atspi_tree.py results  the results screen: every count named with its row and column
  atspi_tree.py help     the help: the focus on its text, which has a name
Exit status 0 when all hold."""
import re
import sys
import time

import pyatspi

from atspi_walk import CARD, program, walk

COUNT = re.compile(r"^(ミルハ|タイガ|リオン) (勝ち|負け|引き分け) \d+$")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window(app, name):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == name:
            return w
    return None


def check_table(app, failures, dealt):
    table = window(app, "Varnok テーブル")
    if table is None:
        failures.append("no table window")
        return
    nodes = list(walk(table))
    names = [n.name for n in nodes]
    if "カードなし" in names:
        failures.append("a card that is not there is read")
    for n in nodes[1:]:
        role = n.getRoleName()
        if showing(n) and not n.name and role not in ("panel",):
            failures.append(f"a {role} on show without a name")
        if n.name == "0" and role == "label":
            failures.append("a stray 0 beside the stake box")
        if role == "frame":
            failures.append(f"a panel that passes for a window: {n.name!r}")
    panels = [n.name for n in nodes if n.getRoleName() == "panel" and showing(n)]
    for p in panels:
        if not p:
            failures.append("a panel without a name")
    if "所持金とメニュー" not in panels:
        failures.append(f"the side panel not named: {panels}")
    cards = [n.name for n in nodes if CARD.match(n.name or "") or n.name == "伏せたカード"]
    if dealt:
        if cards[:5] != ["伏せたカード"] * 5 or len(cards) != 10:
            failures.append(f"not the opponent's five then the player's: {cards}")
        keys = [n.description for n in nodes if CARD.match(n.name or "")]
        if [k.split("（")[0] for k in keys] != [f"キー: {k}" for k in range(1, 6)]:
            failures.append(f"the player's cards do not name their keys: {keys}")
    elif cards:
        failures.append(f"cards read before a deal: {cards}")
    if not dealt and "ゲームの開始" not in panels:
        failures.append(f"the start panel not a named group: {panels}")


def check_title(app, failures):
    title = window(app, "Varnok タイトル画面")
    if title is None:
        failures.append("no title window")
        return
    for n in list(walk(title))[1:]:
        if showing(n) and not n.name:
            failures.append(f"a {n.getRoleName()} on show without a name")


def check_results(app, failures):
    results = window(app, "対戦結果")
    if results is None:
        failures.append("no results screen")
        return
    names = [n.name for n in walk(results)]
    counts = [n for n in names if COUNT.match(n)]
    if len(counts) != 9:
        failures.append(f"{len(counts)} counts named with row and column, not 9: {counts}")
    hands = [n for n in names if re.match(r"^.+ 回数 \d+$", n)]
    if len(hands) != 9:
        failures.append(f"{len(hands)} hand counts named, not 9: {hands}")
    if any(re.fullmatch(r"\d+", n) for n in names):
        failures.append("a bare number is read")


def check_help(app, failures):
    for _ in range(30):
        focused = [n for n in walk(app) if n.getState().contains(pyatspi.STATE_FOCUSED)]
        if focused:
            break
        time.sleep(0.1)
    if not focused:
        failures.append("nothing has the focus in the help")
    elif focused[0].name != "ヘルプ":
        failures.append(f"the help's focus is on {focused[0].getRoleName()} {focused[0].name!r}")


def main():
    screen = sys.argv[1]
    app = program()
    if app is None:
        print("FAIL: the program is not on the accessibility bus")
        return 1
    failures = []
    if screen == "title":
        check_title(app, failures)
    elif screen in ("ready", "bet"):
        check_table(app, failures, screen == "bet")
    elif screen == "results":
        check_results(app, failures)
    elif screen == "help":
        check_help(app, failures)
    for failure in failures:
        print(f"FAIL ({screen}):", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
