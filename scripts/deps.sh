#!/usr/bin/env bash
# Installs the Debian packages Varnok needs, when any is missing.
#   deps.sh play       what building and running the game needs (scripts/play.sh)
#   deps.sh [test]     that and what the tests, benchmarks, fuzzers and checks need (scripts/test.sh)
#   deps.sh --markdown the table of both sets that docs/testing.md shows (the test package_list holds
#                      the two to each other)
# One package a line: its set, its name, why it is here. Add a package on a line of its own.
set -euo pipefail
packages='
play cmake                  the build
play g++                    the compiler
play make                   the build
play pkg-config             finding fontconfig
play libsqlite3-dev         the journal of play
play qt6-base-dev           Qt Core, Gui, Widgets and D-Bus
play qt6-wayland            the game on Wayland
play libgl-dev              OpenGL headers, which Qt Gui asks for
play libfontconfig-dev      the start-up reads the fonts ahead of the first screen
play qt6-tools-dev          lupdate and lrelease make the English translation (GPL-3 with Qt'"'"'s exception: build tools only)
play qt6-l10n-tools         lupdate and lrelease
play qt6-translations-l10n  Qt'"'"'s own dialogs in Japanese (GPL-3 with Qt'"'"'s exception: data read at run time, not linked)
play libpulse-dev           the sound client'"'"'s headers (LGPL-2.1+; the library is loaded at run time)
play libpulse0              the sound server client library, loaded on the way to the first table
play fonts-ipafont-gothic   the screens'"'"' Japanese font
play fonts-dejavu-core      the fonts the art is drawn with at build time
test sqlite3                reading the journal in the history test
test libqt6svg6             the test ui proves that reading our pictures loads no plug-in
test libgtest-dev           GoogleTest
test libbenchmark-dev       Google Benchmark
test clang-14               the fuzzers
test libclang-rt-14-dev     the fuzzers
test clang-tidy-14          the checks of the sources
test xvfb                   the end-to-end tests
test xauth                  the end-to-end tests
test xdotool                the end-to-end tests
test imagemagick            screenshots and icon sizes
test x11-utils              the end-to-end tests
test bc                     the benchmark scripts
test time                   the benchmark scripts
test libx11-dev             the first-paint benchmark
test weston                 the game on Wayland
test dbus                   the screen-reader tests
test at-spi2-core           the screen-reader tests
test python3-pyatspi        the screen-reader tests
test orca                   the screen reader itself
test desktop-file-utils     the install checks
test appstream              the install checks
test man-db                 the install checks
test dpkg-dev               the package checks
test file                   the package checks
test lintian                the package checks
test pulseaudio             a real sound server with a null sink in the sound test
test pulseaudio-utils       parec, which records what the game plays
'

case "${1:-test}" in
play) wanted='^play ' ;;
test) wanted='^(play|test) ' ;;
--markdown)
    echo '| package | needed for | why |'
    echo '|---|---|---|'
    while read -r kind name why; do
        [ -n "$kind" ] || continue
        [ "$kind" = play ] && kind=playing || kind=testing
        echo "| $name | $kind | $why |"
    done <<<"$packages"
    exit 0
    ;;
*)
    echo "usage: $0 [play|test|--markdown]" >&2
    exit 2
    ;;
esac

missing=()
while read -r _ name _; do
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" || missing+=("$name")
done < <(grep -E "$wanted" <<<"$packages")
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
