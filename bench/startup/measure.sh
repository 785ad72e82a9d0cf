#!/usr/bin/env bash
# Start-up time of rovanta under Xvfb: from the start of the process to the
# main window's map, its first paint and the last change of its contents
# (the tour drawn), over RUNS starts with a fresh configuration each; prints
# the minimum and the median of each. The splash's 3 s are not waited for.
#   bench/startup/measure.sh [RUNS] [PROGRAM] [INI-TEXT]
#   bench/startup/measure.sh 15 build/src/rovanta '[APPLICATION]\nShowTippsAtStartup=0\n'
set -euo pipefail
cd "$(dirname "$0")/../.."
RUNS=${1:-10}
PROGRAM=$(realpath "${2:-build/src/rovanta}")
INI=${3:-}
TOOL=build/bench/screen_changes
mkdir -p build/bench
if [ ! -x "$TOOL" ] || [ bench/startup/screen_changes.c -nt "$TOOL" ]; then
  cc -O2 -o "$TOOL" bench/startup/screen_changes.c -lX11 -l:libXdamage.so.1
fi
TOUR=$PWD/src/resources/demo/Alpenpass.tur
results=$(mktemp)
for _ in $(seq "$RUNS"); do
  config=$(mktemp -d)
  [ -n "$INI" ] && printf "$INI" > "$config/$(basename "$PROGRAM").ini"
  ROVANTA_CONFIG_DIR=$config xvfb-run -a -s "-screen 0 1280x1024x24" "$TOOL" 2.9 "$PROGRAM" "$TOUR" 2>/dev/null |
    awk '/ map / && / 1280x800/ {map=$1}
         / damage / && map != "" {if (first == "") first=$1; last=$1}
         END {print map, first, last}' >> "$results"
  rm -rf "$config"
done
for column in 1 2 3; do
  name=$(echo "map first-paint last-change" | cut -d' ' -f$column)
  sort -n -k$column,$column "$results" |
    awk -v c=$column -v n="$name" '{v[NR]=$c} END {printf "%-12s min %6.1f ms  median %6.1f ms\n", n, v[1], v[int((NR+1)/2)]}'
done
rm -f "$results"
