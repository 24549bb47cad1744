# Shared by the end-to-end scripts: the program in a fresh settings folder, and what they look for.
# Sourced after `program` is set; sets `config`, `store` and `pid`.

config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME=$config
export XDG_DATA_HOME=$XDG_CONFIG_HOME/data # replaced records and the journal of play, not the user's
unset QT_QPA_PLATFORM # a real window on the X server, whatever the caller's tests use
store=$config/Vk/Vk.ini
# A script may lay out the settings folder first (a kept zoom, a record).
if declare -F before_start >/dev/null; then before_start; fi

"$program" &
pid=$!

fail() {
    echo "FAIL: $*" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/windows.sh"

# Whether a window of this size is on show now.
showing() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        xdotool getwindowgeometry "$w" | grep -q "Geometry: $1" && return 0
    done
    return 1
}

stat() { grep -E "^$1=" "$store" | cut -d= -f2; }

# The program must end by itself, with success (within half a minute: a loaded machine is slow to exit).
expect_exit() {
    for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "$1 did not close the program"
    wait "$pid" || fail "the program exited with status $?"
}
