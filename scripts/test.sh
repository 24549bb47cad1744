#!/usr/bin/env bash
# Sets up everything and runs the whole test suite twice: an optimised build (whose sources clang-tidy
# checks first; any finding fails), then a build under AddressSanitizer and UndefinedBehaviorSanitizer
# in which any report fails the run. Last, the fuzzers of outside input are built with clang and each
# runs for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
scripts/tidy.sh build/release
ctest --preset release
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
