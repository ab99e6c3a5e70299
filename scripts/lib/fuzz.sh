#!/usr/bin/env bash
# Builds the libFuzzer targets (preset fuzz: clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each one for SECONDS on a copy of its seed corpus and regressions, all at the same
# time. Fails on a crash, a leak, a read past a buffer, a broken property or a hang.
# Usage: scripts/lib/fuzz.sh [BUILD_DIR] [SECONDS]     (defaults: build/fuzz, 30)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/fuzz}
seconds=${2:-30}

cmake --preset fuzz -B "$build" ${CI:+-DRUVELLO_WERROR=ON} >/dev/null
cmake --build "$build" --target ruvello_fuzz_targets

# Inputs get written to files by some targets: a memory file system keeps that fast.
base=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
work=$(mktemp -d "$base/ruvello-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Longest input per target: room for long data-file lines, short for command lines.
declare -A max_len=([cfg_dat]=16384 [hi_dat]=16384 [names_json]=8192 [sim_args]=1024 [dice_file]=4096 [game_file]=16384)
targets=(cfg_dat hi_dat names_json sim_args dice_file game_file)
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/tmp" "$work/$target/artifacts"
  cp tests/fuzz/corpus/"$target"/* "$work/$target/corpus/"
  if [ -d "tests/fuzz/regressions/$target" ]; then
    cp tests/fuzz/regressions/"$target"/* "$work/$target/corpus/"
  fi
  TMPDIR="$work/$target/tmp" "$build/tests/fuzz/ruvello_fuzz_$target" \
    -max_total_time="$seconds" -max_len="${max_len[$target]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/" "$work/$target/corpus" \
    >"$work/$target/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target/log")
  if [ "$status" -eq 0 ]; then
    echo "fuzz $target: ${runs:-?} executions in ${seconds} s, no finding"
    continue
  fi
  failed=1
  echo "fuzz $target: FAILED (exit status $status) after ${runs:-?} executions" >&2
  grep -E 'ERROR|SUMMARY|property broken|runtime error' "$work/$target/log" | head -n 20 >&2 || true
  kept="$build/fuzz-artifacts/$target"
  mkdir -p "$kept"
  cp "$work/$target/artifacts/"* "$work/$target/log" "$kept/" 2>/dev/null || true
  echo "  the input and the log are in $kept; once fixed, add the input to" \
    "tests/fuzz/regressions/$target/" >&2
done
exit "$failed"
