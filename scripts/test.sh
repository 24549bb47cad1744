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
# Each stage says when it starts, counted from here, so that a slow run shows where its time went.
stage() { echo "== $* (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"; }
# clang-tidy over the development build's sources takes the processor time the tests leave idle (most of
# them wait on X servers and timers): it runs at the lowest priority beside them, and its verdict is
# awaited at the end.
# A process group of its own (not a session: the scheduler would give a session its own share).
set -m
nice -n 19 scripts/tidy.sh build/dev >build/dev/tidy.log 2>&1 &
tidy=$!
# The sanitizer builds and the fuzzers are built meanwhile too, below the tests' priority and above
# clang-tidy's: the tests mostly wait, and the builds would otherwise run alone afterwards.
cmake --preset asan >/dev/null
cmake --preset tsan >/dev/null
cmake --preset fuzz >/dev/null
mkdir -p build/asan
(nice -n 10 cmake --build --preset asan && nice -n 10 cmake --build --preset tsan &&
    nice -n 10 cmake --build --preset fuzz) >build/asan/builds.log 2>&1 &
builds=$!
set +m
trap 'kill -- -"$tidy" -"$builds" 2>/dev/null || true' EXIT
stage "the development build's tests"
ctest --preset dev
stage "the sanitizer builds and the fuzzers, still building"
if ! wait "$builds"; then
    cat build/asan/builds.log
    echo "the sanitizer builds or the fuzzers failed to build: above" >&2
    exit 1
fi
stage "the tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ctest --preset asan
# The tests of the code that starts threads, once more under ThreadSanitizer (with the art drawn above).
stage "the tests under ThreadSanitizer"
ctest --preset tsan
stage "the fuzzers"
ctest --preset fuzz
stage "clang-tidy, still checking"
if ! wait "$tidy"; then
    cat build/dev/tidy.log
    echo "clang-tidy: findings above" >&2
    exit 1
fi
echo "clang-tidy: clean"
stage "done"
