#!/usr/bin/env bash
# CPU the game uses while the opponent's first line waits, untouched, for its ten seconds.
# Usage: bench/balloon_idle_cpu.sh   (after a development build (preset dev); runs in an Xvfb of its own)
set -euo pipefail
bin=$(cd "$(dirname "$0")/.." && pwd)/build/dev/bin
if [ -z "${DISPLAY:-}" ]; then exec "$(dirname "$0")/../scripts/with_xserver.sh" 1280x1024x24 "$0" "$@"; fi
export XDG_CONFIG_HOME=$(mktemp -d)
export XDG_DATA_HOME=$XDG_CONFIG_HOME/data # the journal of play, not the user's
"$bin/varnok" 2>/dev/null &
pid=$!
title=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
xdotool mousemove --window "$title" 185 84 click 1; sleep 0.3   # NEW
xdotool mousemove --window "$title" 185 84 click 1; sleep 1     # the first opponent
table=$(xdotool search --sync --onlyvisible --name '^Varnok$' | head -1)
xdotool mousemove --window "$table" 268 288 click 1             # START: the ante line waits
sleep 0.5
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks); t0=$(date +%s.%N)
sleep 9
after=$(ticks); t1=$(date +%s.%N)
hz=$(getconf CLK_TCK)
echo "CPU while the balloon waits: $(echo "scale=3; 100 * ($after - $before) / $hz / ($t1 - $t0)" | bc) % of one core over $(echo "$t1 - $t0" | bc | cut -c1-4) s"
kill "$pid"
