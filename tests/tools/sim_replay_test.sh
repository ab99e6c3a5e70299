#!/usr/bin/env bash
# ruvello-sim play --record, replay, review and stats: every recorded game replays to the sheets
# it ended with, its review ends with each seat's sums and its Total sum, the games' history
# gives each seat's statistics, and a damaged or impossible record is refused with one line
# naming it.
set -u
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir "$work/games"
"$sim" play --seats 3 --games 20 --seed 3 --computer strong --record "$work/games" >"$work/played" ||
  fail "play --record exited with $?"
[ "$(ls "$work/games" | wc -l)" -eq 20 ] || fail "20 games did not write 20 records"
for game in $(seq 1 20); do
  expected=$(sed -n "${game}p" "$work/played" | sed 's/^{"game":[0-9]*,/{/')
  replayed=$("$sim" replay "$work/games/game-$game.json") || fail "game $game: replay exited with $?"
  [ "$replayed" == "$expected" ] || fail "game $game replays to other sheets: $replayed"
done

"$sim" review "$work/games/game-1.json" >"$work/review" || fail "review exited with $?"
[ "$(grep -c '"finalTotal"' "$work/review")" -eq 3 ] || fail "review: not 3 seats' sums"
for seat in 1 2 3; do
  total=$(sed -n 1p "$work/played" | grep -o '"rows":\[[^]]*\]' | sed -n "${seat}p" |
    grep -o '"[0-9]*"\]' | tr -dc 0-9)
  grep -q "\"seat\":$seat,\"name\":\"D$seat\",\"computer\":true,.*\"finalTotal\":$total}" \
    "$work/review" || fail "review: seat $seat's sums do not end with its Total sum $total"
done
grep -q '"turn":1,"dice":\[' "$work/review" || fail "review: no decision of turn 1"

# The history as the game keeps it: a line a game, and a last line cut short by a crash.
for game in $(seq 1 20); do
  printf '{"ended":"2026-12-31T07:%02d:00Z",%s\n' "$game" \
    "$(tail -c +2 "$work/games/game-$game.json" | tr -d '\n')"
done >"$work/history.jsonl"
printf '{"ended":"2026-12-31T08:00:00Z","form' >>"$work/history.jsonl"
"$sim" stats "$work/history.jsonl" >"$work/stats" 2>"$work/stats-err" || fail "stats exited with $?"
[ "$(grep -c '"games":20,' "$work/stats")" -eq 3 ] || fail "stats: not 3 seats of 20 games: $(cat "$work/stats")"
grep -q "history.jsonl: 1 line skipped (line 21: it is no JSON text)" "$work/stats-err" ||
  fail "stats: the cut line is not told: $(cat "$work/stats-err")"
d1_mean=$(for game in $(seq 1 20); do
  sed -n "${game}p" "$work/played" | grep -o '"rows":\[[^]]*\]' | head -n 1 | grep -o '"[0-9]*"\]' | tr -dc 0-9
  echo
done | awk '{ sum += $1 } END { printf "%.2f", sum / NR }')
grep -q "{\"name\":\"D1\",\"computer\":true,\"games\":20,\"mean\":${d1_mean%0}" "$work/stats" ||
  fail "stats: D1's mean is not $d1_mean: $(head -n 1 "$work/stats")"

expect_error() {  # expect_error WHAT PATTERN ARGS...: status 2, one line naming it, no output
  local what=$1 pattern=$2
  shift 2
  timeout 20 "$sim" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ $status -eq 2 ] || fail "$what: exit status $status, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: stderr is not one line: $(cat "$work/err")"
  grep -q -- "$pattern" "$work/err" || fail "$what: no '$pattern' in: $(cat "$work/err")"
  [ -s "$work/out" ] && fail "$what: printed $(head -c 200 "$work/out")"
  return 0
}
expect_error "no file" "give one game file" replay
expect_error "a missing file" "is missing" replay "$work/none.json"
expect_error "a folder" "a folder" replay "$work/games"
printf '{"format":1,' >"$work/cut.json"
expect_error "a cut-short file" "cut.json: it is no JSON text" replay "$work/cut.json"
sed 's/"faces":\[[1-6]/"faces":[7/' "$work/games/game-1.json" >"$work/seven.json"
expect_error "a face of 7" "move 1: a face is 7, not 1 to 6" replay "$work/seven.json"
throw='{"move":"throw","held":[],"faces":[1,2,3,4,5,6]}'
printf '{"format":1,"seats":["Eva"],"computerPlayers":"classic","undoWithComputer":true,"moves":[%s,%s,%s,%s]}' \
  "$throw" "$throw" "$throw" "$throw" >"$work/rules.json"
expect_error "a record the rules refuse" \
  "the rules refuse move 4 (a throw): a throw with the stock of seat 1 used up" \
  replay "$work/rules.json"
expect_error "a review of a record the rules refuse" \
  "ruvello-sim review: .*rules.json: the rules refuse move 4" review "$work/rules.json"
expect_error "a review of no file" "give one game file" review
expect_error "stats of a missing file" "none.jsonl: the file is missing" stats "$work/none.jsonl"
expect_error "a record that cannot be written" "game-1.json: the file cannot be written" \
  play --games 1 --seed 3 --record "$work/none/deeper"

[ $failures -eq 0 ] && echo "ruvello-sim replay, review and stats: all checks passed"
exit $((failures > 0))
