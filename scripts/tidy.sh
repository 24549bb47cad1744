#!/usr/bin/env bash
# clang-tidy with the repository's .clang-tidy over our own sources in a configured build (by default
# build/dev), two files at a time; any finding fails. Generated moc and resource files are left out.
# The compiler's own warnings are GCC's business (the development build fails on them): clang's
# -Wconversion also means -Wsign-conversion, which GCC's does not, so that one is turned off here.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
root=$(pwd)
run-clang-tidy-14 -quiet -j2 -p "$build" -extra-arg=-Wno-sign-conversion "^${root}/(?!build/)[^ ]*\.cpp$"
