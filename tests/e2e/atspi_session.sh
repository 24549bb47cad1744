#!/usr/bin/env bash
# Runs a command with the accessibility bus of a desktop session up, as a screen reader finds it.
# Usage (a D-Bus session and an X server around it):
#   dbus-run-session -- with_xserver.sh 1280x1024x24 atspi_session.sh <command> [arguments...]
set -uo pipefail
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null' EXIT
for _ in $(seq 300); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.1
done
"$@"
