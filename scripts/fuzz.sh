#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) and runs every
# target for SECONDS (default 30), all at once, each on a copy of its seed corpus in the build
# folder: what a run adds to the corpus never lands in the repository. Prints each target's
# executions and fails when any target reports a finding (a crash, a failed check, a leak, a
# timeout); the input that caused it is kept in the build folder's fuzz-artifacts.
#   bash scripts/fuzz.sh [SECONDS]
# NOLVA_FLEX_FUZZ_BUILD_DIR: the build folder (default build-fuzz in the repository).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="${NOLVA_FLEX_FUZZ_BUILD_DIR:-$root/build-fuzz}"

if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash scripts/fuzz.sh [SECONDS]  (a whole number of seconds, default 30)" >&2
  exit 2
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNOLVA_FLEX_FUZZ=ON -DNOLVA_FLEX_BUILD_NODE=OFF -DNOLVA_FLEX_BUILD_TESTS=OFF \
  -DNOLVA_FLEX_WERROR=ON
cmake --build "$build" --parallel "$(nproc)" --target fuzz_targets
mapfile -t targets <"$build/fuzz/targets.txt"  # the targets fuzz/CMakeLists.txt adds

corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"
logs="$build/fuzz-logs"
rm -rf "$corpus" "$artifacts" "$logs"
mkdir -p "$corpus" "$artifacts" "$logs"

pids=()
for target in "${targets[@]}"; do
  cp -R "$root/fuzz/corpus/$target" "$corpus/$target"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$target-" "$corpus/$target" >"$logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  status=0
  wait "${pids[$i]}" || status=$?
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$target.log")"
  if [[ "$status" -eq 0 ]]; then
    echo "fuzz_$target: ${executions:-?} executions in ${seconds} s, no finding"
  else
    failed=1
    echo "fuzz_$target: FINDING (exit status $status); log $logs/$target.log"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*check failed)|artifact_prefix|Test unit written' \
      "$logs/$target.log" | sed 's/^/  /' || true
  fi
done
exit "$failed"
