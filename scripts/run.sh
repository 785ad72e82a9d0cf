#!/usr/bin/env bash
# Builds and starts Rovanta; without arguments the bundled demo tour opens.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
if [ -x "$BUILD_DIR/src/rovanta" ]; then
  exec "$BUILD_DIR/src/rovanta" "$@"
fi
exec "$BUILD_DIR/src/cli/rovanta-cli" summary "${1:-src/resources/demo/Alpenpass.tur}"
