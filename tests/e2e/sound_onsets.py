#!/usr/bin/python3
"""Reads a recording of the game's output (raw 16-bit mono at 48 kHz) and the moments the test marked
in it (lines "name seconds"), and checks what was heard: five ticks 60 to 90 ms apart within a second
and a half after "deal" (from a fifth of a second before it); a tonal stretch of at least 200 ms (the
win, loss or tie; every other cue is noise, chips or shorter) between "call" and "mute"; nothing at all
between "silent" and "end". Prints the onsets it found; exits 1 when a check fails."""
import array
import math
import sys

RATE = 48000
FRAME = RATE // 200  # 5 ms


def frames(samples):
    """(level in dBFS, zero crossings a second) of each 5 ms frame."""
    out = []
    for start in range(0, len(samples) - FRAME + 1, FRAME):
        part = samples[start:start + FRAME]
        power = sum(s * s for s in part) / FRAME
        level = 10 * math.log10(power / 32768.0 ** 2) if power > 0 else -120.0
        crossings = sum(1 for a, b in zip(part, part[1:]) if (a < 0) != (b < 0))
        out.append((level, crossings * 200))
    return out


def onsets(levels):
    """Times of frames 15 dB above the quietest of the three before, at least 30 ms apart."""
    found = []
    for i in range(3, len(levels)):
        if levels[i] > -50 and levels[i] > min(levels[i - 3:i]) + 15:
            t = i * FRAME / RATE
            if not found or t - found[-1] > 0.03:
                found.append(t)
    return found


def main():
    samples = array.array("h")
    with open(sys.argv[1], "rb") as f:
        samples.frombytes(f.read())
    events = {}
    with open(sys.argv[2]) as f:
        for line in f:
            name, at = line.split()
            events.setdefault(name, float(at))
    table = frames(samples)
    levels = [level for level, _ in table]
    heard = onsets(levels)
    print("onsets:", " ".join(f"{t:.3f}" for t in heard))
    print("marks:", events)
    ok = True

    # The marks are placed against the recording by its length when they were taken, within tens of
    # milliseconds: the first tick may seem to come a little before the key that dealt.
    deal = [t for t in heard if events["deal"] - 0.2 <= t <= events["deal"] + 1.5]
    runs = [deal[i:i + 5] for i in range(len(deal) - 4)
            if all(0.06 <= b - a <= 0.09 for a, b in zip(deal[i:i + 4], deal[i + 1:i + 5]))]
    if not runs:
        print("FAIL: no five ticks 60 to 90 ms apart after the deal:", deal)
        ok = False
    else:
        print("deal ticks at", " ".join(f"{t:.3f}" for t in runs[0]))

    longest, run = 0, 0
    first = int(events["call"] * RATE / FRAME)
    last = int(events["mute"] * RATE / FRAME)
    for level, crossings in table[first:last]:
        run = run + 1 if level > -50 and crossings < 2600 else 0
        longest = max(longest, run)
    if longest * 5 < 200:
        print(f"FAIL: no win, loss or tie at the showdown (longest tonal stretch {longest * 5} ms)")
        ok = False
    else:
        print(f"showdown: a tonal stretch of {longest * 5} ms")

    quiet = table[int((events["silent"] + 0.1) * RATE / FRAME):int(events["end"] * RATE / FRAME)]
    loudest = max((level for level, _ in quiet), default=-120)
    if loudest > -70:
        print(f"FAIL: sound after M (up to {loudest:.1f} dBFS)")
        ok = False
    else:
        print(f"after M: silent (loudest frame {loudest:.1f} dBFS)")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
