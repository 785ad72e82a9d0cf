#!/usr/bin/env bash
# Builds one libFuzzer target (clang-14, ASan + UBSan, core without Qt) and
# runs it in one process (one core).
#   scripts/fuzz.sh TARGET [SECONDS]     e.g. scripts/fuzz.sh fuzz_tur 600
# The corpus lives in fuzz-out/TARGET and grows from run to run; crashes are
# written to fuzz-out/TARGET-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
TARGET=${1:?usage: scripts/fuzz.sh TARGET [SECONDS]}
SECONDS_TO_RUN=${2:-60}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}

if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROVANTA_FUZZ=ON -DROVANTA_GUI=OFF
fi
cmake --build "$BUILD_DIR" -j2 --target "$TARGET"

CORPUS=fuzz-out/$TARGET
ARTIFACTS=fuzz-out/$TARGET-artifacts
mkdir -p "$CORPUS" "$ARTIFACTS"
# Seeds: the fixtures of the target's file type, plus generated ones.
EXT=${TARGET#fuzz_}
shopt -s nullglob
for f in tests/fixtures/*."$EXT" src/resources/demo/*."$EXT"; do
  cp -n "$f" "$CORPUS/" || true
done
if [ "$TARGET" = fuzz_tur ]; then
  cmake --build "$BUILD_DIR" -j2 --target make_tur_seeds
  "$BUILD_DIR/fuzz/make_tur_seeds" "$CORPUS"
fi

"$BUILD_DIR/fuzz/$TARGET" "$CORPUS" -max_total_time="$SECONDS_TO_RUN" -max_len=65536 \
  -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$ARTIFACTS/"
