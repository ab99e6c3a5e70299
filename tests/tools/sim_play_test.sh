#!/usr/bin/env bash
# ruvello-sim play: deterministic output for a seed and for a dice file, and its errors.
set -u
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# One JSON line per game; seeds and dice files give the same bytes every time.
"$sim" play --seed 7 --games 3 >"$work/a" || fail "play --seed exited with $?"
"$sim" play --seed 7 --games 3 >"$work/b"
cmp -s "$work/a" "$work/b" || fail "the same seed gave different output"
[ "$(wc -l <"$work/a")" -eq 3 ] || fail "3 games did not print 3 lines"
row='"[0-9]*"'
rows="$row(,$row){5},\"[0-9]+\",\"(50)?\",$row(,$row){13},\"[0-9]+\""
seat="\\{\"name\":\"D[1-4]\",\"rows\":\\[$rows\\],\"throwsLeft\":[0-9]+\\}"
grep -Eqx "\\{\"game\":1,\"seats\":\\[$seat(,$seat){3}\\]\\}" <(head -n 1 "$work/a") ||
  fail "first line is not a four-seat game: $(head -c 300 "$work/a")"
"$sim" play --seed 8 --games 3 >"$work/c"
cmp -s "$work/a" "$work/c" && fail "different seeds gave the same games"

awk 'BEGIN { x = 12345; for (i = 0; i < 20000; i++) { x = (x * 1103515245 + 12345) % 2147483648; printf "%d%s", int(x / 65536) % 6 + 1, (i % 17 == 16 ? "\n" : " ") } }' >"$work/dice"
"$sim" play --dice "$work/dice" --seats 2 --games 2 >"$work/d1" || fail "play --dice exited with $?"
"$sim" play --dice "$work/dice" --seats 2 --games 2 >"$work/d2"
cmp -s "$work/d1" "$work/d2" || fail "the same dice file gave different output"
grep -q '"name":"D2"' "$work/d1" && ! grep -q '"name":"D3"' "$work/d1" || fail "--seats 2 not honoured"

expect_error() {  # expect_error WHAT ARGS...: exit status 2, one line on stderr, nothing on stdout
  local what=$1
  shift
  # A tool that waits on its input fails here (status 124) instead of hanging the test.
  timeout 20 "$sim" "$@" >"$work/out" 2>"$work/err"
  local status=$?
  [ $status -eq 2 ] || fail "$what: exit status $status, not 2"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: stderr is not one line: $(cat "$work/err")"
  [ -s "$work/out" ] && fail "$what: printed $(head -c 200 "$work/out")"
  return 0
}
# The classic player is the default; the strong one plays other games, the same for a seed.
"$sim" play --seed 7 --games 3 --computer classic >"$work/classic"
cmp -s "$work/a" "$work/classic" || fail "--computer classic differs from the default"
"$sim" play --seed 7 --games 3 --computer strong >"$work/strong1" || fail "--computer strong exited with $?"
"$sim" play --seed 7 --games 3 --computer strong >"$work/strong2"
cmp -s "$work/strong1" "$work/strong2" || fail "the strong player gave different games for a seed"
cmp -s "$work/a" "$work/strong1" && fail "the strong player played the classic games"
[ "$(wc -l <"$work/strong1")" -eq 3 ] || fail "3 strong games did not print 3 lines"
# The expert too, whatever it solved in the background meanwhile.
"$sim" play --seed 7 --games 3 --seats 2 --computer expert >"$work/expert1" ||
  fail "--computer expert exited with $?"
"$sim" play --seed 7 --games 3 --seats 2 --computer expert >"$work/expert2"
cmp -s "$work/expert1" "$work/expert2" || fail "the expert gave different games for a seed"
"$sim" play --seed 7 --games 3 --seats 2 --computer strong >"$work/strong3"
cmp -s "$work/strong3" "$work/expert1" && fail "the expert played the strong games"

head -c 400 "$work/dice" >"$work/short"
expect_error "a file that runs out" play --dice "$work/short"
grep -q "short" "$work/err" || fail "running out does not name the file: $(cat "$work/err")"
printf '1 2 3\n4 7 5\n' >"$work/seven"
expect_error "face 7" play --dice "$work/seven"
grep -q "seven: line 2, face 5" "$work/err" || fail "face 7 not placed: $(cat "$work/err")"
printf '1 2 x 3\n' >"$work/word"
expect_error "a word" play --dice "$work/word"
expect_error "a missing file" play --dice "$work/none"
grep -q "$work/none" "$work/err" || fail "a missing file is not named: $(cat "$work/err")"
# Only a file is read, and only up to 32 MiB: a folder, a device or a FIFO nobody writes to is
# named for what it is at once, never read or waited on.
mkdir "$work/folder"
mkfifo "$work/fifo"
truncate -s 33M "$work/huge"
for case in "$work/folder|is a folder, not a file" "/dev/zero|is a device, not a file" \
  "$work/fifo|is a named pipe (FIFO), not a file" \
  "$work/huge|is larger than 32 MiB, the most a dice file may hold"; do
  file=${case%%|*}
  expect_error "play --dice $file" play --dice "$file"
  [ "$(cat "$work/err")" == "ruvello-sim play: dice file $file ${case#*|}" ] ||
    fail "play --dice $file: $(cat "$work/err")"
done
for args in "--seats 0" "--seats 5" "--seats two" "--games 0" "--games -3" "--seed -1" \
  "--seed x" "--seed 1 --dice $work/dice" "--bogus" "--seats" "--games 1x" "--computer" \
  "--computer master" "--computer Strong"; do
  # shellcheck disable=SC2086
  expect_error "play $args" play $args
done

"$sim" play --seed 3 --games 50 --seats 3 --summary >"$work/s" || fail "--summary exited with $?"
grep -q "games 50, seats 3" "$work/s" && grep -q "games/s" "$work/s" && grep -q "^all " "$work/s" ||
  fail "summary: $(cat "$work/s")"
[ "$(grep -c '^D[1-3] ' "$work/s")" -eq 3 ] || fail "summary has no line per seat: $(cat "$work/s")"

[ $failures -eq 0 ] && echo "all sim play checks passed"
exit $((failures > 0))
