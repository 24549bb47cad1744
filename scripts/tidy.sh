#!/usr/bin/env bash
# clang-tidy with the repository's .clang-tidy over our own sources in a configured build (by default
# build/release), two files at a time; any finding fails. Generated moc and resource files are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
root=$(pwd)
run-clang-tidy-14 -quiet -j2 -p "$build" -warnings-as-errors='*' "^${root}/(?!build/)[^ ]*\.cpp$"
