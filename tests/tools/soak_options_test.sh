#!/usr/bin/env bash
# ruvello-soak: its options, refused with the usage line and exit status 2, or taken.
set -u
soak=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

usage='usage: ruvello-soak [--games N] [--seed S]   (N at least 1000)'
for args in "--games 999" "--games 1000x" "--games -1000" "--games" "--seed -1" "--seed x" \
  "--seed 18446744073709551616" "--seed" "--bogus 1" "--games 1000 --bogus"; do
  # shellcheck disable=SC2086
  "$soak" $args >"$work/out" 2>"$work/err"
  status=$?
  [ $status -eq 2 ] || fail "$args: exit status $status, not 2"
  [ "$(cat "$work/err")" == "$usage" ] || fail "$args: stderr is not the usage line: $(cat "$work/err")"
  [ -s "$work/out" ] && fail "$args: printed $(head -c 200 "$work/out")"
done

# The last of a repeated flag counts; the largest seed is taken.
"$soak" --games 5000 --seed 18446744073709551615 --games 1000 >"$work/out" 2>"$work/err" ||
  fail "a good command line exited with $?: $(cat "$work/err")"
grep -q "^games 1000, seats 4, every game's invariants held" "$work/out" ||
  fail "1000 games were not played: $(cat "$work/out")"

[ $failures -eq 0 ] && echo "all soak option checks passed"
exit $((failures > 0))
