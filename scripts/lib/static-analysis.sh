#!/usr/bin/env bash
# clang-tidy (the checks in .clang-tidy) on the sources of the core, the front end and the tools,
# and cppcheck on all the project's own sources, tests and benchmarks too, with the compile
# commands of a built clang configuration (the asan one by default: clang-tidy parses
# as clang does, and Qt's generated headers must exist). Any finding fails. A finding that is
# wrong is suppressed next to its line with the reason: NOLINT(check) for clang-tidy,
# "cppcheck-suppress id ; reason" on the line before for cppcheck.
# Usage: scripts/lib/static-analysis.sh [BUILD_DIR]     (default build/asan)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/asan}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "static analysis: no $build/compile_commands.json; build the asan preset first" >&2
  exit 1
fi
jobs=$(nproc)
root_pattern=$(printf '%s' "$PWD" | sed 's/[][\.*^$+?(){}|]/\\&/g')
# The programs' code, each source once; the tests' and benchmarks' code, which takes clang-tidy
# the longest by far, is left to cppcheck.
programs="$root_pattern/(game|flow|computer|store|view|ui|tools)/"
findings="$build/static-analysis.findings"
: >"$findings"

echo "clang-tidy on $(grep -cE "\"file\": \"$programs" "$build/compile_commands.json") sources"
tidy_status=0
run-clang-tidy-16 -clang-tidy-binary clang-tidy-16 -p "$build" -quiet -j "$jobs" \
  -header-filter="^$programs" "^$programs" >"$build/clang-tidy.log" 2>&1 || tidy_status=$?
sed 's/\x1b\[[0-9;]*m//g' "$build/clang-tidy.log" | grep -E ': (warning|error): ' |
  sed "s|^$root_pattern/||" >>"$findings" || true
if [ "$tidy_status" -ne 0 ] && [ ! -s "$findings" ]; then
  tail -n 30 "$build/clang-tidy.log"
  echo "static analysis: clang-tidy failed without a finding" >&2
  exit 1
fi

# Left out on purpose, for the whole project:
# - missingIncludeSystem: the standard and Qt headers are not given to cppcheck, which would
#   otherwise check the libraries too;
# - useStlAlgorithm: a matter of taste; the loops over the 1-based arrays read as the rules do;
# - unusedStructMember in tests/: cppcheck does not see the members of parameterised test cases
#   being read through GetParam();
# - constParameterCallback: a callback's parameters are fixed by whoever calls it (Google
#   Benchmark passes its State by reference), so they cannot be made const.
echo "cppcheck"
cppcheck --project="$build/compile_commands.json" -i"$build" --std=c++20 \
  --library=googletest --library=qt --enable=warning,style,performance,portability \
  --inline-suppr --suppress=missingIncludeSystem --suppress=useStlAlgorithm \
  --suppress='unusedStructMember:tests/*' --suppress=constParameterCallback --quiet -j "$jobs" \
  --template='{file}:{line}: {severity}: {message} [{id}]' 2>>"$findings"

sort -u -o "$findings" "$findings"
if [ -s "$findings" ]; then
  echo "static analysis: findings:" >&2
  cat "$findings" >&2
  exit 1
fi
echo "static analysis: no findings"
