#!/usr/bin/env bash
# Builds into a folder of its own with a sanitizer and runs tests under it:
#   scripts/sanitize.sh thread    ThreadSanitizer (build-tsan): the race tests
#                                 and the notifier tests
#   scripts/sanitize.sh address   AddressSanitizer with UndefinedBehaviorSanitizer
#                                 (build-asan): every test
# The first build takes long; later ones are incremental.
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-}
case "$kind" in
  thread) dir=build-tsan ;;
  address) dir=build-asan ;;
  *) echo "usage: $0 thread|address" >&2; exit 2 ;;
esac
bash scripts/install-deps.sh
if [ ! -f "$dir/CMakeCache.txt" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DROVANTA_SANITIZE="$kind" "${launcher[@]}"
fi
export QT_QPA_PLATFORM=offscreen
# Any finding fails the run.
# Qt is not built with ThreadSanitizer: tests/sanitized/tsan.supp says what
# that hides and why.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$PWD/tests/sanitized/tsan.supp"
export ASAN_OPTIONS="halt_on_error=1 detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitized/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1 print_stacktrace=1"
if [ "$kind" = thread ]; then
  cmake --build "$dir" -j"$(nproc)" --target test_race test_sanitized
  "$dir/tests/test_race"
  "$dir/tests/test_sanitized"
else
  cmake --build "$dir" -j"$(nproc)"
  ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
fi
