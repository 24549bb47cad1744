#!/usr/bin/env bash
# Sets up everything and runs the whole test suite twice: the optimised development build (preset dev:
# tests, benchmarks, warnings as errors; its sources clang-tidy checks beside its tests, any finding
# fails), then a build under AddressSanitizer and UndefinedBehaviorSanitizer in which any report fails
# the run, then the tests of the code that starts threads under ThreadSanitizer. Last, the fuzzers of
# outside input are built with clang and each runs for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev
# clang-tidy over the development build's sources takes the processor time the tests leave idle (most of
# them wait on X servers and timers): it runs at the lowest priority beside them, and its verdict is
# awaited at the end.
# A process group of its own (not a session: the scheduler would give a session its own share).
set -m
nice -n 19 scripts/tidy.sh build/dev >build/dev/tidy.log 2>&1 &
tidy=$!
set +m
trap 'kill -- -"$tidy" 2>/dev/null || true' EXIT
ctest --preset dev
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
# The tests of the code that starts threads, once more under ThreadSanitizer (with the art drawn above).
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ctest --preset fuzz
if ! wait "$tidy"; then
    cat build/dev/tidy.log
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: clean"
