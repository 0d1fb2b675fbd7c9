#!/usr/bin/env bash
# Builds the Node.js module in Release, as `npm install` does, and runs every path of flex
# (tests/memcheck/exercise.js) under valgrind's memcheck. Fails on any invalid read or write, use
# of uninitialised memory, bad free, or block definitely lost; "possibly lost" and still
# reachable blocks of Node.js itself (its threads, V8's heap) are shown but do not fail the run.
#   bash scripts/memcheck.sh [ROUNDS]
# NOLVA_FLEX_MEMCHECK_BUILD_DIR: the build folder (default build-memcheck in the repository).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-3}"
build="${NOLVA_FLEX_MEMCHECK_BUILD_DIR:-$root/build-memcheck}"

node "$root/scripts/build.js" native --build-dir "$build"

NOLVA_FLEX_BINDING="$build/nolva_flex.node" \
  valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
  node "$root/tests/memcheck/exercise.js" "$rounds"
