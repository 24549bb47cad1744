#!/usr/bin/env bash
# With no sound server at all, the whole game of play_with_keys.sh plays as it does with one, and the
# program says that there is no sound in one line on standard error, and in nothing else.
# Usage: sound_absent.sh <varnok executable>   (run in an X server: scripts/with_xserver.sh)
set -euo pipefail
here=$(dirname "$0")
work=$(mktemp -d)
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work           # Qt's and the sound client's run-time folder: private, and empty
export PULSE_SERVER=unix:$work/native # no server listens there
if ! "$here/play_with_keys.sh" "$1" 2>"$work/err"; then
    cat "$work/err" >&2
    exit 1
fi
lines=$(wc -l <"$work/err")
if [ "$lines" != 1 ] || ! grep -q "音が出せません" "$work/err"; then
    echo "FAIL: $lines lines on standard error, not the one that says there is no sound:" >&2
    cat "$work/err" >&2
    exit 1
fi
