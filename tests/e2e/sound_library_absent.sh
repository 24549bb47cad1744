#!/usr/bin/env bash
# The sound client's library not installed: the whole game of play_with_keys.sh plays as it does with
# sound, and the program says in one line on standard error that there is no sound, naming the library
# the loader did not find. The library is taken away for this script alone: in a mount namespace of
# its own, an overlay over the system's library folder hides every libpulse file (root, and a kernel
# that allows both, are needed; without them the test is skipped).
# Usage: sound_library_absent.sh <varnok executable>   (run in an X server: scripts/with_xserver.sh)
set -euo pipefail
skip=77
libs=/usr/lib/x86_64-linux-gnu
if [ -z "${VARNOK_LIBRARY_HIDDEN:-}" ]; then
    unshare --mount true 2>/dev/null || { echo "SKIP: no mount namespace to be had"; exit $skip; }
    VARNOK_LIBRARY_HIDDEN=1 exec unshare --mount "$0" "$@"
fi
here=$(dirname "$0")
work=$(mktemp -d)
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
mkdir "$work/upper" "$work/overlay"
for file in "$libs"/libpulse.so*; do mknod "$work/upper/$(basename "$file")" c 0 0; done # whiteouts
mount -t overlay overlay -o "lowerdir=$libs,upperdir=$work/upper,workdir=$work/overlay" "$libs" ||
    { echo "SKIP: no overlay file system to hide the library with"; exit $skip; }
! ls "$libs"/libpulse.so* >/dev/null 2>&1 || { echo "FAIL: the library is still there" >&2; exit 1; }
export XDG_RUNTIME_DIR=$work
if ! "$here/play_with_keys.sh" "$1" 2>"$work/err"; then
    cat "$work/err" >&2
    exit 1
fi
lines=$(wc -l <"$work/err")
if [ "$lines" != 1 ] || ! grep -q "音が出せません（libpulse.so.0: .*No such file" "$work/err"; then
    echo "FAIL: $lines lines on standard error, not the one that says the library is missing:" >&2
    cat "$work/err" >&2
    exit 1
fi
