#!/usr/bin/env bash
# Builds and starts Rovanta; without arguments the bundled demo tour opens.
set -euo pipefail
# File names are taken relative to the caller's folder, before we change it.
args=()
for a in "$@"; do
  case "$a" in
    -*) args+=("$a") ;;
    *) args+=("$(realpath -m -- "$a")") ;;
  esac
done
cd "$(dirname "$0")/.."
BUILD_TARGETS="rovanta rovanta-cli" bash scripts/build.sh
BUILD_DIR=${BUILD_DIR:-build}
# Without a file the bundled demo tour opens.
[ ${#args[@]} -gt 0 ] || args=("$PWD/src/resources/demo/Alpenpass.tur")
if [ -x "$BUILD_DIR/src/rovanta" ]; then
  exec "$BUILD_DIR/src/rovanta" "${args[@]}"
fi
# Without the window program: a summary of each tour on the terminal.
status=0
for f in "${args[@]}"; do
  case "${f,,}" in
    *.hsr) echo "$f: Skriptdateien öffnet nur das Programm rovanta." >&2; status=1; continue ;;
  esac
  "$BUILD_DIR/src/cli/rovanta-cli" summary "$f" || status=$?
  [ ${#args[@]} -eq 1 ] || echo
done
exit "$status"
