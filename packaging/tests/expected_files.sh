#!/usr/bin/env bash
# Prints, sorted, every file an install must hold, relative to the prefix.
# Usage: expected_files.sh <the build's bin/Dat folder> <application id>
set -euo pipefail
dat=$1
id=$2
{
    echo games/varnok
    echo games/varnok-sim
    echo share/games/varnok/vk.hlp
    echo share/games/varnok/vk_en.hlp
    # Every picture the build made, 1x and 2x alike.
    for file in "$dat"/*; do echo "share/games/varnok/Dat/${file##*/}"; done
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    for n in 16 22 24 32 48 64 128 256; do echo "share/icons/hicolor/${n}x$n/apps/$id.png"; done
    echo share/man/man6/varnok.6.gz
    echo share/man/man6/varnok-sim.6.gz
    echo share/doc/varnok/copyright
    echo share/doc/varnok/changelog.gz
} | LC_ALL=C sort
