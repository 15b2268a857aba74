#!/usr/bin/env bash
# Prints the browser build's download: each file as served and gzipped, and the code's total
# (tandem.wasm + tandem.js, gzipped) against its goal of 1.5 MiB.
set -euo pipefail
dir=${1:-build-web}
gz() { gzip -9 -c "$1" | wc -c; }
code=0
printf '%-14s %10s %10s\n' file bytes gzipped
for f in tandem.wasm tandem.js tandem.data index.html; do
  [ -f "$dir/$f" ] || { echo "web sizes: $dir/$f is missing" >&2; exit 1; }
  size=$(stat -c %s "$dir/$f")
  packed=$(gz "$dir/$f")
  printf '%-14s %10d %10d\n' "$f" "$size" "$packed"
  case $f in tandem.wasm|tandem.js) code=$((code + packed)) ;; esac
done
awk -v c="$code" 'BEGIN { printf "code (wasm + js) gzipped: %.2f MiB (goal at most 1.5 MiB)\n", c / 1048576 }'
