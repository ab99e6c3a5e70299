#!/usr/bin/env bash
# ruvello-sim score: output format for a throw, and the errors for bad faces; the tool's help,
# version and unknown commands.
set -u
sim=$1
version=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=$'0\t1\t1\n1\t2\t0\n2\t3\t0\n3\t4\t0\n4\t5\t10\n5\t6\t18\n6\t1 Pair\t12\n7\t2 Pairs\t22\n8\t3 Pairs\t0\n9\t3 of a kind\t18\n10\t4 of a kind\t0\n11\t5 of a kind\t0\n12\tSmall\t0\n13\tMedium\t0\n14\tFull\t0\n15\tHouse\t28\n16\tCottage\t0\n17\tTower\t0\n18\tChance\t29\n19\tZumbo\t0'
actual=$("$sim" score 6 5 6 1 5 6) || fail "score exited with $?"
[ "$actual" == "$expected" ] || fail "score 6 5 6 1 5 6 printed:"$'\n'"$actual"

for args in "1 2 3 4 5" "1 2 3 4 5 6 1" "0 1 2 3 4 5" "1 2 3 4 5 7" "1 2 x 4 5 6" "1 2 3 4 5 6x" ""; do
  # shellcheck disable=SC2086
  err=$("$sim" score $args 2>&1 >/dev/null)
  status=$?
  [ $status -eq 2 ] || fail "score $args exited with $status, not 2"
  [ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [ -n "$err" ] || fail "score $args: error is not one line: $err"
done

"$sim" >/dev/null 2>&1; [ $? -eq 2 ] || fail "no command is not exit status 2"
help=$("$sim" --help 2>&1) || fail "--help exited with $?"
for command in score play coach; do
  grep -q "^  $command " <<<"$help" || fail "--help does not list $command: $help"
done
said=$("$sim" --version 2>&1) || fail "--version exited with $?"
[ "$said" == "ruvello-sim $version" ] || fail "--version printed $said"
"$sim" juggle >/dev/null 2>&1; [ $? -eq 2 ] || fail "an unknown command is not exit status 2"

[ $failures -eq 0 ] && echo "all sim score checks passed"
exit $((failures > 0))
