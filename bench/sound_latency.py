#!/usr/bin/python3
"""For each logged key press ("label seconds", on the recording's clock), the first sound onset within
300 ms after it in the recording (raw 16-bit mono, 48 kHz); prints the median latency of each label
and the game's over the bare window's."""
import array
import statistics
import sys

RATE = 48000


def main():
    samples = array.array("h")
    with open(sys.argv[1], "rb") as f:
        samples.frombytes(f.read())
    latencies = {}
    for line in open(sys.argv[2]):
        label, at = line.split()
        start = int(float(at) * RATE)
        # The first sample well above silence: the sound's own first rise.
        found = next((i for i in range(max(start, 0), min(start + RATE * 3 // 10, len(samples)))
                      if abs(samples[i]) > 300), None)
        if found is not None:
            latencies.setdefault(label, []).append((found - start) * 1000 / RATE)
    for label, values in sorted(latencies.items()):
        print(f"{label}: median {statistics.median(values):.1f} ms over {len(values)} presses "
              f"(min {min(values):.1f}, max {max(values):.1f})")
    if "game" in latencies and "bare" in latencies:
        print(f"ratio game/bare: {statistics.median(latencies['game']) / statistics.median(latencies['bare']):.2f}")


if __name__ == "__main__":
    main()
