#!/usr/bin/env bash
# ruvello-sim coach: the options of a position as JSON lines, the position from options and from
# a file, its help, and its errors.
set -u
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$sim" coach --help >"$work/help" || fail "coach --help exited with $?"
for word in --position --entry --throws --dice --held --top '"entries"' '"throwsLeft"' \
  '"dice"' '"held"' expectedTotal behindBest; do
  grep -q -- "$word" "$work/help" || fail "coach --help does not mention $word"
done

number='[0-9]+\.[0-9]{2}'
enter="\\{\"rank\":[0-9]+,\"option\":\"Enter [^\"]+\",\"move\":\"enter\",\"category\":\"[^\"]+\",\"score\":[0-9]+,\"throwsKept\":[0-9]+,\"expectedTotal\":$number,\"behindBest\":$number\\}"
hold="\\{\"rank\":[0-9]+,\"option\":\"(Hold [1-6 ]+, throw|Throw all six again)\",\"move\":\"throw\",\"hold\":\\[[1-6,]*\\],\"heldDice\":\\[[1-6,]*\\],\"expectedTotal\":$number,\"behindBest\":$number\\}"

# Four open categories, two throws in hand, dice 5 5 5 2 2 1: 4 entries and 3 x 4 x 2 - 1 holds.
filled=(--entry 1=3 --entry 2=6 --entry 3=9 --entry 4=12 --entry 6=24 --entry "1 Pair=10"
  --entry "2 Pairs=18" --entry "3 Pairs=0" --entry "3 of a kind=15" --entry "4 of a kind=0"
  --entry "5 of a kind=0" --entry small=15 --entry MEDIUM=20 --entry Full=25 --entry Cottage=0
  --entry Tower=26)
"$sim" coach "${filled[@]}" --throws 2 --dice 5,5,5,2,2,1 >"$work/all" ||
  fail "coach exited with $?"
[ "$(wc -l <"$work/all")" -eq 27 ] || fail "not 27 options: $(wc -l <"$work/all")"
[ "$(grep -Ec "^$enter\$" "$work/all")" -eq 4 ] || fail "not 4 entries: $(cat "$work/all")"
[ "$(grep -Ec "^$hold\$" "$work/all")" -eq 23 ] || fail "not 23 holds: $(cat "$work/all")"
for category in 5 House Chance Zumbo; do
  grep -q "\"category\":\"$category\"" "$work/all" || fail "no entry in $category"
done
head -n 1 "$work/all" | grep -q '"rank":1,.*"behindBest":0.00}$' || fail "first is not the best"
sed -n 's/.*"expectedTotal":\([0-9.]*\).*/\1/p' "$work/all" | sort -rn -c 2>/dev/null ||
  fail "expected totals are not best first"
"$sim" coach "${filled[@]}" --throws 2 --dice 5,5,5,2,2,1 --top 2 >"$work/top"
# The two best, and the best of the other kind of move (an entry or a throw) if they are alike.
lines=$(wc -l <"$work/top")
[ "$lines" -eq 2 ] || [ "$lines" -eq 3 ] || fail "--top 2 printed $lines lines"
grep -q '"move":"enter"' "$work/top" && grep -q '"move":"throw"' "$work/top" ||
  fail "--top 2 lacks the best entry or the best throw: $(cat "$work/top")"

# The same position from a file; an option overrides its part of it.
cat >"$work/position.json" <<'JSON'
{ "entries": {"1": 3, "2": 6, "3": 9, "4": 12, "6": 24, "1 Pair": 10, "2 Pairs": 18,
              "3 Pairs": 0, "3 of a kind": 15, "4 of a kind": 0, "5 of a kind": 0,
              "Small": 15, "Medium": 20, "Full": 25, "Cottage": 0, "Tower": 26},
  "throwsLeft": 1, "dice": [5, 5, 5, 2, 2, 1], "held": [] }
JSON
"$sim" coach --position "$work/position.json" --throws 2 >"$work/file" ||
  fail "coach --position exited with $?"
cmp -s "$work/all" "$work/file" || fail "the file's position gave other options"
# A byte-order mark before the JSON, as some Windows editors write, is no mistake.
printf '\xEF\xBB\xBF' | cat - "$work/position.json" >"$work/marked.json"
"$sim" coach --position "$work/marked.json" --throws 2 >"$work/marked" 2>"$work/err" ||
  fail "a byte-order mark is refused: $(cat "$work/err")"
cmp -s "$work/all" "$work/marked" || fail "the file with a byte-order mark gave other options"
"$sim" coach --position "$work/position.json" --held 4,5 >"$work/held"
grep -q '"hold":\[5,5,5,2,2\],"heldDice":\[4,5,1,2,3\]' "$work/held" &&
  fail "held dice listed out of order"
grep -q '"hold":\[2\],"heldDice":\[4\]' "$work/held" || fail "a held two is not the die kept"

# Before the first throw the one option is to throw.
"$sim" coach --throws 3 >"$work/first"
grep -Eqx "\\{\"rank\":1,\"option\":\"Throw\",\"move\":\"first throw\",\"expectedTotal\":$number,\"behindBest\":0.00\\}" \
  "$work/first" || fail "before the first throw: $(cat "$work/first")"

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
expect_error "no stock" coach --dice 1,2,3,4,5,6
expect_error "five dice" coach --throws 2 --dice 1,2,3,4,5
expect_error "face 7" coach --throws 2 --dice 1,2,3,4,5,7
# Held dice without dice are the mistake, whatever the stock.
for throws in 2 3; do
  expect_error "held without dice, stock $throws" coach --throws "$throws" --held 1
  grep -q "^ruvello-sim coach: dice are held but none are on the table" "$work/err" ||
    fail "held without dice, stock $throws: $(cat "$work/err")"
done
expect_error "die 7 held" coach --throws 2 --dice 1,2,3,4,5,6 --held 7
expect_error "a die held twice" coach --throws 2 --dice 1,2,3,4,5,6 --held 2,2
expect_error "a stock too large" coach --throws 3 --dice 1,2,3,4,5,6
expect_error "a stock too small" coach --throws 2
expect_error "an impossible score" coach --throws 3 --entry House=6
expect_error "Chance of 0" coach --throws 3 --entry Chance=0
expect_error "no such category" coach --throws 3 --entry Yatzy=50
expect_error "an entry without score" coach --throws 3 --entry House
# A category given twice is a mistake, whatever its scores and however it is spelt.
for second in House=23 house=15; do
  expect_error "House entered twice" coach --throws 3 --entry House=23 --entry 5=20 --entry "$second"
  [ "$(cat "$work/err")" == 'ruvello-sim coach: --entry: "House" is entered twice' ] ||
    fail "House entered twice: $(cat "$work/err")"
done
expect_error "--top 0" coach --throws 3 --top 0
expect_error "an unknown option" coach --bogus
expect_error "a missing file" coach --position "$work/none"
grep -q "$work/none" "$work/err" || fail "a missing file is not named: $(cat "$work/err")"
full=()
for category in 1 2 3 4 5 6 "1 Pair" "2 Pairs" "3 Pairs" "3 of a kind" "4 of a kind" \
  "5 of a kind" Small Medium Full House Cottage Tower Zumbo; do
  full+=(--entry "$category=0")
done
expect_error "a full sheet" coach "${full[@]}" --entry Chance=20 --throws 3
bad() {  # bad WHAT JSON: the file is refused with one line that names it
  printf '%s' "$2" >"$work/bad.json"
  expect_error "$1" coach --position "$work/bad.json"
  grep -q "bad.json" "$work/err" || fail "$1: the file is not named: $(cat "$work/err")"
}
bad "not JSON" '{"throwsLeft": 3'
bad "a list" '[3]'
bad "an unknown member" '{"throwsLeft": 3, "stock": 3}'
bad "a member twice" '{"throwsLeft": 3, "throwsLeft": 4}'
bad "a category twice" '{"throwsLeft": 3, "entries": {"House": 20, "house": 22}}'
bad "a fraction" '{"throwsLeft": 3.5}'
bad "a face as text" '{"throwsLeft": 2, "dice": [1, 2, 3, 4, 5, "6"]}'
bad "a name with a line end" '{"throwsLeft": 3, "entries": {"Ho\nuse": 20}}'
bad "nested too deeply" "$(printf '%.0s[' {1..40})"
bad "a name twice in the entries" '{"throwsLeft": 3, "entries": {"House": 20, "House": 22}}'
grep -q 'bad.json: "House" is given twice$' "$work/err" || fail "twice: $(cat "$work/err")"
bad "a number too large" '{"throwsLeft": 1e400}'
bad "a mark inside the text" $'{"throwsLeft": \xEF\xBB\xBF3}'
grep -q 'bad.json: not JSON at byte 16: ' "$work/err" || fail "no byte: $(cat "$work/err")"
bad "deeply nested dice" "{\"throwsLeft\": 2, \"dice\": $(printf '%.0s[' {1..20000})$(printf '%.0s]' {1..20000})}"
head -c 70000 /dev/zero | tr '\0' ' ' >"$work/bad.json"
# Only a file is read, and only up to 64 KiB: a folder, a device or a FIFO nobody writes to is
# named for what it is at once, never read or waited on.
mkdir "$work/folder"
mkfifo "$work/fifo"
for case in "$work/folder|is a folder, not a file" "/dev/zero|is a device, not a file" \
  "$work/fifo|is a named pipe (FIFO), not a file" \
  "$work/bad.json|is larger than 64 KiB, the most a position file may hold"; do
  file=${case%%|*}
  expect_error "coach --position $file" coach --position "$file"
  [ "$(cat "$work/err")" == "ruvello-sim coach: position file $file ${case#*|}" ] ||
    fail "coach --position $file: $(cat "$work/err")"
done

[ $failures -eq 0 ] && echo "all sim coach checks passed"
exit $((failures > 0))
