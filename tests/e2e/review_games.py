#!/usr/bin/python3
"""Ten games played with keys in the running program, against each opponent in turn, with HINT asked
at every panel and the advice read over AT-SPI as a screen reader hears it. The stakes, exchanges and
answers vary from game to game (one game keeps its marks and passes with CALL at the exchange). Then
the coach's review of those games in the journal is held to what the table showed: at every step the
same best choice and the same figures as the advice on show, the choice as it was made, the cards and
money as they were seen; and the games the journal held before (an older schema, migrated as the
program opened it) are still there, unreviewed.
Usage: review_games.py <pid> <journal> <games already in the journal>"""
import math
import re
import sqlite3
import subprocess
import sys
import time

import pyatspi

from atspi_walk import program, walk

PANELS = {"掛け金を賭ける": 0, "カードの交換": 1, "二度目の賭け": 2, "レイズへの答え": 3, "ゲームの開始": 4}
SUITS = {"スペード": 1, "ハート": 2, "ダイヤ": 3, "クラブ": 4}
RANKS = {"A": 1, "J": 11, "Q": 12, "K": 13}
CARD = re.compile(r"^(スペード|ハート|ダイヤ|クラブ)の(A|[2-9]|10|J|Q|K)")
YEN = r"([+-]?\d+)"
BET = re.compile(r"勝負で勝つ見込み \d+%　おすすめの掛け金 (\d+)円。掛け金 1円あたり (-?[\d.]+)円　"
                 rf"作戦どおりの平均 {YEN}円$")
DRAW = re.compile(rf"おすすめ (.+?)　勝負で勝ち \d+%・分け \d+%　作戦の平均 {YEN}円。"
                  rf"いまの選択 (.+?)　勝負で勝ち \d+%・分け \d+%　作戦の平均 {YEN}円$")
LATER = re.compile(r"勝負で勝つ見込み [\d.]+%（引き分け [\d.]+%）　平均: (.+)$")
WAIT = 240  # seconds: the machine may be loaded, and nothing here depends on speed


class Failed(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failed(what)


def whole(yen):
    """Whole yen as the table rounds them (half away from zero)."""
    return int(math.copysign(math.floor(abs(yen) + 0.5), yen))


def exchange_of(words):
    if words == "交換しない":
        return 0
    if words == "5 枚すべて交換":
        return 31
    match = re.fullmatch(r"([1-5](?:・[1-5])*) 枚目を交換", words)
    expect(match, f"an exchange in words not understood: {words!r}")
    return sum(1 << (int(n) - 1) for n in match.group(1).split("・"))


class Table:
    """The program as a player sees it: its windows by xdotool, what it shows by AT-SPI."""

    def __init__(self, pid):
        self.pid = pid
        self.app = program()
        expect(self.app is not None, "the program is not on the accessibility bus")

    def window(self, size):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.pid)],
                                   capture_output=True, text=True).stdout.split()
            for w in found:
                geometry = subprocess.run(["xdotool", "getwindowgeometry", w], capture_output=True,
                                          text=True).stdout
                if f"Geometry: {size}" in geometry:
                    return w
            time.sleep(0.2)
        raise Failed(f"no window of {size}")

    def key(self, window, key, pause=0.4):
        subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True)
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)
        time.sleep(pause)

    def click(self, window, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"],
                       check=True)
        time.sleep(0.7)  # slower than a double-click

    def now(self):
        """What the table shows: the panel, whether a line is up, the advice, the stake box, the
        player's cards by slot and whether each is marked, the money."""
        shown = {"panel": None, "line": False, "advice": None, "stake": None, "cards": [None] * 5,
                 "marked": [False] * 5, "money": None}
        for n in walk(self.app):
            try:
                if not n.getState().contains(pyatspi.STATE_SHOWING):
                    continue
                role, name, about = n.getRoleName(), n.name or "", n.description or ""
            except Exception:  # gone while read
                continue
            if about.startswith("相手のせりふ") and name:
                shown["line"] = True
            elif role == "panel" and name in PANELS:
                shown["panel"] = PANELS[name]
            elif about == "助言":
                shown["advice"] = name
            elif role == "text" and name.startswith("掛け金"):
                shown["stake"] = n.queryText().getText(0, -1)
            elif (m := re.match(r"キー: ([1-5])（", about)) and CARD.match(name):
                slot = int(m.group(1)) - 1
                shown["cards"][slot] = CARD.match(name).groups()
                shown["marked"][slot] = name.endswith("（交換）")
            elif (m := re.fullmatch(r"所持金 (\d+)円", name)) and role != "text":
                shown["money"] = int(m.group(1))
        return shown

    def until(self, what, test, window=None):
        """Waits until `test` holds of what is shown, closing the opponent's lines by a click on the
        bare table meanwhile (a click where no line is does nothing, unlike a key)."""
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline:
            shown = self.now()
            if test(shown):
                return shown
            if window and shown["line"] and shown["panel"] is None:
                self.click(window, 50, 160)
            else:
                time.sleep(0.3)
        raise Failed(f"never {what}; last seen {self.now()}")

    def advice(self, test=lambda text: True):
        return self.until("the advice", lambda s: s["advice"] and not s["advice"].startswith("考えています")
                          and test(s["advice"]))["advice"]


def hand_code(cards):
    code = 0
    for slot, (suit, rank) in enumerate(cards):
        code |= (((RANKS.get(rank) or int(rank)) - 1) * 4 + SUITS[suit] - 1) << (6 * slot)
    return code


def play(table, game, window):
    """One game; what was shown and done at each panel, in order."""
    steps = []
    table.key(window, "s")
    bet = table.until("the Bet panel", lambda s: s["panel"] == 0, window)
    for _ in range(game % 3):  # the stake raised by a step or two ("+", by the arrow key)
        table.key(window, "Up")
    table.key(window, "h")
    text = table.advice()
    bet = table.now()
    m = BET.fullmatch(text)
    expect(m, f"bet advice not understood: {text!r}")
    steps.append({"phase": 0, "act": 0, "yen": int(bet["stake"]) * 10, "advised": int(m.group(1)),
                  "per_yen": float(m.group(2)), "best": int(m.group(3)), "cards": hand_code(bet["cards"]),
                  "money": bet["money"]})
    table.key(window, "b")

    table.until("the Draw panel", lambda s: s["panel"] == 1, window)
    marks = [0b00001, 0b00110, 0, 0b11100, 0b10010, 0b01000, 0b00011, 0, 0b10101, 0b00100][game]
    for slot in range(5):
        if marks >> slot & 1:
            table.key(window, str(slot + 1))
    draw = table.until("the marks", lambda s: s["marked"] == [bool(marks >> k & 1) for k in range(5)])
    table.key(window, "h")
    text = table.advice(lambda t: DRAW.fullmatch(t) and exchange_of(DRAW.fullmatch(t).group(3)) == marks)
    m = DRAW.fullmatch(text)
    step = {"phase": 1, "act": 1, "exchange": marks, "advised": exchange_of(m.group(1)),
            "best": int(m.group(2)), "own": int(m.group(4)), "cards": hand_code(draw["cards"]),
            "money": draw["money"]}
    if game == 5:
        # CALL keeps all five cards, whatever is marked: the review judges the exchange made. The
        # figures of keeping them are read with the mark taken away, then the mark is set again.
        table.key(window, "4")
        kept = table.advice(lambda t: DRAW.fullmatch(t) and DRAW.fullmatch(t).group(3) == "交換しない")
        m = DRAW.fullmatch(kept)
        step.update(exchange=0, own=int(m.group(4)))
        table.key(window, "4")
        table.until("the mark set again", lambda s: s["marked"][3])
        table.key(window, "c")
    else:
        table.key(window, "d")
    steps.append(step)

    later = table.until("the next panel", lambda s: s["panel"] in (2, 3, 4), window)
    if later["panel"] == 4:
        return steps
    table.key(window, "h")
    text = table.advice()
    m = LATER.fullmatch(text)
    expect(m, f"later advice not understood: {text!r}")
    figures = {}
    for part in re.split(" [＞＝] ", m.group(1)):
        if c := re.fullmatch(rf"CALL {YEN}円", part):
            figures["call"] = int(c.group(1))
        elif c := re.fullmatch(rf"RAISE (\d+)円は {YEN}円", part):
            figures["raise"] = int(c.group(2))
            figures["raise_yen"] = int(c.group(1))
        elif c := re.fullmatch(rf"FAULT {YEN}円", part):
            figures["fold"] = int(c.group(1))
        else:
            raise Failed(f"a choice in the advice not understood: {part!r}")
    after = table.now()
    choice = ["c", "r", "f"][game % 3]
    if choice == "f" and "fold" not in figures:
        choice = "c"  # FAULT only answers a raise
    act = {"c": 2, "r": 3, "f": 4}[choice]
    steps.append({"phase": later["panel"], "act": act, "yen": int(after["stake"]) * 10 if act == 3 else 0,
                  "figures": figures, "cards": hand_code(after["cards"]), "money": after["money"]})
    table.key(window, choice)
    table.until("the next game's START", lambda s: s["panel"] == 4, window)
    return steps


class Same:
    """Checks a field of one verdict against what was on show (`kept` makes the verdict's look so)."""

    def __init__(self, where, row, kept):
        self.where, self.row, self.kept = where, row, kept

    def __call__(self, field, shown, what):
        expect(self.kept(self.row[field]) == shown,
               f"{self.where}: {what} {self.row[field]} in the review, {shown} on show")


def check(game, steps, rows):
    """The review of one game against what was shown and done."""
    expect(len(rows) == len(steps), f"{len(rows)} verdicts, not one per panel ({len(steps)})")
    for step, row in zip(steps, rows):
        where = f"game {game + 1}, phase {step['phase']}"
        same = Same(where, row, lambda x: x)
        same_yen = Same(where, row, whole)
        same("phase", step["phase"], "the phase")
        same("act", step["act"], "the act")
        same("cards", step["cards"], "the cards")
        same("money", step["money"], "the money")
        if step["phase"] == 0:
            same("yen", step["yen"], "the stake bet")
            same("best_act", 0, "the best act")
            same("best_yen", step["advised"], "the best stake")
            same_yen("best_value", step["best"], "the best stake's worth")
            moved = step["best"] + (step["yen"] - step["advised"]) * step["per_yen"]
            expect(abs(row["value"] - moved) <= 0.5 + 0.005 * abs(step["yen"] - step["advised"]) + 0.01,
                   f"{where}: the stake bet is worth {row['value']}, by the advice on show {moved}")
        elif step["phase"] == 1:
            same("exchange", step["exchange"], "the exchange made")
            same("best_exchange", step["advised"], "the best exchange")
            same_yen("best_value", step["best"], "the best exchange's worth")
            same_yen("value", step["own"], "the exchange made's worth")
        else:
            f = step["figures"]
            shown = {2: f["call"], 3: f.get("raise"), 4: f.get("fold")}[step["act"]]
            if step["act"] == 3:
                same("yen", step["yen"], "the raise made")
                same("yen", f["raise_yen"], "the raise")
            same_yen("value", shown, "the choice made's worth")
            best = max(v for k, v in f.items() if k != "raise_yen")
            expect(whole(row["best_value"]) >= best,
                   f"{where}: the best {row['best_value']} below {best} on show")
            if row["best_act"] in (2, 4):
                expect(whole(row["best_value"]) == f["call" if row["best_act"] == 2 else "fold"],
                       f"{where}: best act {row['best_act']} at {row['best_value']}, not as shown: {f}")
            expect(whole(row["best_value"] - row["value"]) >= 0, f"{where}: a choice better than the best")


def main():
    pid, journal, old = int(sys.argv[1]), sys.argv[2], int(sys.argv[3])
    table = Table(pid)
    title = table.window("395x280")
    played = []
    for game in range(10):
        opponent = 0 if game < 4 else 1 if game < 7 else 2
        if game in (0, 4, 7):
            if game:
                table.key(window, "t", 1.0)  # TITLE
                title = table.window("395x280")
            table.key(title, "Down", 0.8)  # LOAD (NEW stands lit from the start)
            table.key(title, "Return", 0.8)  # the first opponent lit
            for _ in range(opponent):
                table.key(title, "Down", 0.8)
            table.key(title, "Return", 1.0)
            window = table.window("770x493")
            table.until("the table ready", lambda s: s["panel"] == 4)
        played.append((opponent, play(table, game, window)))
        print(f"game {game + 1}: {[s['phase'] for s in played[-1][1]]}", flush=True)

    db = sqlite3.connect(journal, timeout=30)
    db.row_factory = sqlite3.Row
    deadline = time.monotonic() + WAIT  # each game is written once its review is done
    while db.execute("SELECT COUNT(*) FROM games").fetchone()[0] < old + 10 and time.monotonic() < deadline:
        time.sleep(0.5)
    games = db.execute("SELECT id, opponent FROM games ORDER BY id").fetchall()
    expect(len(games) == old + 10, f"the journal holds {len(games)} games, not {old} + 10")
    expect(db.execute("PRAGMA user_version").fetchone()[0] > 4, "the journal was not migrated from version 4")
    older = "SELECT COUNT(*) FROM verdicts WHERE game IN (SELECT id FROM games ORDER BY id LIMIT ?)"
    expect(db.execute(older, (old,)).fetchone()[0] == 0, "a game written before the review has verdicts")
    for game, ((opponent, steps), row) in enumerate(zip(played, games[old:])):
        expect(row["opponent"] == opponent, f"game {game + 1} against {row['opponent']}, not {opponent}")
        verdicts = db.execute("SELECT * FROM verdicts WHERE game = ? ORDER BY step", (row["id"],)).fetchall()
        check(game, steps, verdicts)
    reviewed, given = db.execute(
        "SELECT reviewed, given_away FROM review_figures WHERE opponent = -1").fetchone()
    expect(reviewed == 10, f"{reviewed} games counted as reviewed, not 10")
    total = db.execute("SELECT SUM(MAX(0, best_value - value)) FROM verdicts").fetchone()[0]
    expect(abs(given - total) < 1e-6, f"yen given away {given}, the verdicts sum {total}")
    expect(db.execute("SELECT games FROM figures WHERE opponent = -1").fetchone()[0] == old + 10,
           "the figures do not count every game")
    choices = sum(len(s) for _, s in played)
    print(f"{choices} choices judged as advised; {total:.0f} yen given away in ten games")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except Failed as failure:
        print("FAIL:", failure)
        sys.exit(1)
