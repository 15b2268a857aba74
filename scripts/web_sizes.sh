#!/usr/bin/env bash
# Prints the browser build's download: each file the page loads before its first frame, as
# served and gzipped, their total against its goal of 1.0 MiB gzipped, and what is fetched
# after the first frame (the sounds and the world pictures).
set -euo pipefail
site=${1:-build-web/site}
gz() { gzip -9 -c "$1" | wc -c; }
first=0
printf '%-14s %10s %10s\n' file bytes gzipped
for f in index.html tandem.js tandem.wasm tandem.data icon-128.png; do
  [ -f "$site/$f" ] || { echo "web sizes: $site/$f is missing" >&2; exit 1; }
  size=$(stat -c %s "$site/$f")
  packed=$(gz "$site/$f")
  printf '%-14s %10d %10d\n' "$f" "$size" "$packed"
  first=$((first + packed))
done
later=$(find "$site/content" -type f -printf '%s\n' 2>/dev/null | awk '{ s += $1 } END { print s + 0 }')
awk -v c="$first" -v l="$later" 'BEGIN {
  printf "before the first frame, gzipped: %.2f MiB (goal at most 1.0 MiB)\n", c / 1048576
  printf "sounds and world pictures, fetched after the first frame: %.2f MiB\n", l / 1048576 }'
