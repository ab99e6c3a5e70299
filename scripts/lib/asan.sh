#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (preset asan, clang)
# and runs the whole test suite under them. A sanitizer report ends the test that made it
# with a failure: memory errors and leaks through ASan, undefined behaviour because the build
# does not recover from it.
# Usage: scripts/lib/asan.sh [BUILD_DIR]     (default build/asan)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/asan}

cmake --preset asan -B "$build" ${CI:+-DRUVELLO_WERROR=ON} >/dev/null
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
