#!/usr/bin/env bash
# The coach's review of ten games played with keys in the real program, held to the advice HINT
# showed at each panel (review_games.py), in a journal written by the version before the review: its
# games stay, unreviewed, and the new ones are reviewed.
# Usage (a session bus, an X server and the accessibility bus around it):
#   dbus-run-session -- with_xserver.sh 1280x1024x24 atspi_session.sh review_games.sh <varnok executable>
set -euo pipefail
program=$1
here=$(dirname "$0")
before_start() {
    mkdir -p "$config/Vk" "$XDG_DATA_HOME/varnok"
    printf '[setting]\nMoney=100000\n' >"$store" # enough that no game of ten runs short
    sqlite3 "$XDG_DATA_HOME/varnok/history.sqlite" <"$here/journal_v4.sql"
}
source "$here/lib.sh"
journal=$XDG_DATA_HOME/varnok/history.sqlite
old=$(sqlite3 "$journal" "SELECT COUNT(*) FROM games")
/usr/bin/python3 "$here/review_games.py" "$pid" "$journal" "$old" || fail "the review of ten games"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "1 passed, 0 failed"
