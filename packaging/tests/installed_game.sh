#!/usr/bin/env bash
# The installed game plays: installed into a temporary DESTDIR with prefix /usr and started with an
# empty configuration as its menu entry would start it, it ends the startup notification and its
# title window is named Varnok, with the class its menu entry names; NEW and the first
# opponent open the table, SAVE writes the record, HELP finds the help file and END exits 0. Then
# the same with the installed tree moved to another folder, and as the entry's action Play in
# English starts it, which opens the English help. (run in an X server: scripts/with_xserver.sh)
# Usage: installed_game.sh <build folder> <application id>
set -euo pipefail
build=$1
id=$2
stage=$(mktemp -d)
runs=0
pid=
listener=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$listener" ] && kill "$listener" 2>/dev/null; rm -rf "$stage"' EXIT
unset QT_QPA_PLATFORM # a real window on the X server, whatever the caller's tests use
fail() {
    echo "FAIL: $*" >&2
    if [ -n "$pid" ]; then # what the program shows, to tell a slow start from a wrong one
        kill -0 "$pid" 2>/dev/null || echo "the program has ended" >&2
        for w in $(xdotool search --pid "$pid" 2>/dev/null); do
            echo "window $w '$(xdotool getwindowname "$w")' $(xdotool getwindowgeometry "$w" | grep Geometry)" >&2
        done
    fi
    cat "$stage/err" >&2 2>/dev/null || true
    exit 1
}

here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tests/e2e/windows.sh"

# play <program> <configuration folder> <the help window's name> [arguments]
play() {
    local program=$1 config=$2 help_name=$3
    shift 3
    local entry
    entry=$(dirname "$program")/../share/applications/$id.desktop
    # The entry asks for startup notification: a launcher starts the program with an id, and the
    # program's first window on show ends the notification with that id.
    grep -qx 'StartupNotify=true' "$entry" || fail "the menu entry does not ask for startup notification"
    # A file of this run's own: the last run's file still says "ready" until the new listener's
    # redirection truncates it, which the loop below could read first.
    local heard=$stage/startup-$((++runs))
    "$here/../../tests/e2e/startup_messages.py" >"$heard" &
    listener=$!
    # Python and its X connection can take seconds on a loaded machine; a listener that ended is
    # told at once, with what it printed.
    for _ in $(seq 600); do
        grep -sqx ready "$heard" && break
        kill -0 "$listener" 2>/dev/null || break
        sleep 0.05
    done
    grep -sqx ready "$heard" ||
        fail "the listener for startup messages did not start: $(cat "$heard" 2>/dev/null)$(kill -0 "$listener" 2>/dev/null || echo ' (it has ended)')"
    local launch=varnok-test-$$-${RANDOM}_TIME0
    DESKTOP_STARTUP_ID=$launch XDG_CONFIG_HOME=$config XDG_DATA_HOME=$config/data "$program" "$@" 2>"$stage/err" &
    pid=$!
    local title table help
    title=$(window 395x280) || fail "$program: no title window"
    for _ in $(seq 600); do kill -0 "$listener" 2>/dev/null || break; sleep 0.05; done
    grep -qx "remove: ID=$launch" "$heard" ||
        fail "$program: the startup notification was not ended: $(cat "$heard")"
    kill "$listener" 2>/dev/null || true
    wait "$listener" 2>/dev/null || true
    listener=
    # The menu entry names the window's class, so the desktop ties the window to the entry and its
    # icon; the window that has no caption goes by the entry's name.
    local class
    class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    [ "$(xprop -id "$title" WM_CLASS)" = "WM_CLASS(STRING) = \"varnok\", \"$class\"" ] ||
        fail "$program: $(xprop -id "$title" WM_CLASS), not the entry's class $class"
    [ "$(xdotool getwindowname "$title")" = "$(sed -n '/^\[Desktop Entry\]$/,/^\[/s/^Name=//p' "$entry")" ] ||
        fail "$program: the title window is named '$(xdotool getwindowname "$title")', not as the entry"
    click "$title" 185 84 0.6   # NEW, then a pause longer than the double-click interval
    click "$title" 185 84 0.8   # the first opponent, on the same spot
    table=$(window 770x493) || fail "$program: NEW and the first opponent opened no table"
    click "$table" 588 384      # SAVE
    grep -qx 'Money=100' "$config/Vk/Vk.ini" || fail "$program: SAVE wrote no record of the new game"
    click "$table" 588 480      # HELP
    help=$(window "$help_name") || fail "$program $*: HELP found no help file named $help_name"
    for _ in $(seq 50); do # Escape closes it; it stands over the table's TITLE
        xdotool windowfocus --sync "$help" key Escape 2>/dev/null || true
        sleep 0.1
        xdotool search --all --onlyvisible --pid "$pid" --name "^$help_name\$" >/dev/null 2>&1 || break
    done
    click "$table" 412 288 0.8  # TITLE
    title=$(window 395x280) || fail "$program: TITLE brought no title window"
    click "$title" 185 148      # END
    for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "$program: END did not close the program"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" = 0 ] || fail "$program: exit status $status after END"
}

DESTDIR=$stage/root cmake --install "$build" --prefix /usr >/dev/null
[ ! -e "$stage/root/usr/games/Dat" ] || fail "pictures installed beside the program"
play "$stage/root/usr/games/varnok" "$stage/config" 'Varnok ヘルプ'
# The entry's second action: the same program with the arguments its Exec line gives.
action=$(sed -n '/^\[Desktop Action English\]$/,/^\[/s/^Exec=varnok //p' "$stage/root/usr/share/applications/$id.desktop")
[ -n "$action" ] || fail "the menu entry has no action English that starts varnok"
read -ra action_args <<<"$action"
play "$stage/root/usr/games/varnok" "$stage/config-english" 'Varnok Help' "${action_args[@]}"
mkdir "$stage/moved"
mv "$stage/root/usr" "$stage/moved/somewhere"
play "$stage/moved/somewhere/games/varnok" "$stage/config-moved" 'Varnok ヘルプ'
echo "1 passed, 0 failed"
