#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Varnok need, when any is missing.
set -euo pipefail
packages=(
    cmake g++ make pkg-config libsqlite3-dev sqlite3
    qt6-base-dev qt6-wayland libgl-dev libfontconfig-dev
    # Qt's own dialogs (the export's file dialog, message box buttons) in Japanese (GPL-3 with Qt's
    # exception, as Qt's own translations: data read at run time, not linked)
    qt6-translations-l10n
    # the sound server's client (LGPL-2.1+, linked dynamically; the game needs libpulse0 alone), and
    # a real server with its tools for the sound tests
    libpulse-dev libpulse0 pulseaudio pulseaudio-utils
    # lupdate and lrelease make the English translation (GPL-3 with Qt's exception: build tools only)
    qt6-tools-dev qt6-l10n-tools
    # Qt's SVG image plug-in: the test ui proves that reading our pictures loads no plug-in.
    libqt6svg6
    libgtest-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev clang-tidy-14
    fonts-ipafont-gothic fonts-dejavu-core
    xvfb xauth xdotool imagemagick x11-utils bc time libx11-dev weston
    dbus at-spi2-core python3-pyatspi orca
    desktop-file-utils appstream man-db dpkg-dev file lintian
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
