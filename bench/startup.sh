#!/usr/bin/env bash
# Start-up to the first presented frame, whole processes from exec to exit: the game's first
# screen (`tandem --frames 1`) and the showcase scene (`tandem --scene showcase --frames 1`)
# against the bare SDL2 + OpenGL window program (same window, one clear), all under one Xvfb
# server, in turns (bare, then each tandem run) so load on the machine hits them alike. Prints
# each program's median time and peak resident memory, and the ratios to the bare window (goals:
# time at most 1.3x; memory at most 1.2x plus the content loaded), and whether each goal holds.
# "The content loaded" is measured in one more run of each program under strace: the bytes it
# read (or mapped) from the game's content folder and from font files, each file counted once
# at the most that one opening of it read, and at most its size.
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
rounds="${2:-30}"
tandem="$build/src/app/tandem"
bare="$build/bench/bare_window"
for program in "$tandem" "$bare"; do
  [ -x "$program" ] || { echo "startup.sh: $program is missing (build with -DTANDEM_BENCH=ON)" >&2; exit 2; }
done
command -v strace >/dev/null || { echo "startup.sh: strace is missing (apt-get install strace)" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "startup.sh: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "startup.sh: /usr/bin/time is missing (apt-get install time)" >&2; exit 2; }

if [ -z "${STARTUP_INSIDE_XVFB:-}" ]; then
  exec env STARTUP_INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$rounds"
fi

# "MS KIB" of one run of the command: wall time from start to exit, and peak resident memory.
run() {
  local start end kib
  start=$(date +%s%N)
  kib=$(/usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -1) || { echo "startup.sh: $* failed" >&2; exit 1; }
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) $kib"
}

# Bytes of content one run of the command loads: see the header.
content_bytes() {
  local trace
  trace=$(mktemp)
  strace -f -qq -s 0 -e signal=none -e trace=openat,read,pread64,mmap,close -o "$trace" "$@" \
    >/dev/null 2>&1 || { rm -f "$trace"; echo "startup.sh: $* failed under strace" >&2; exit 1; }
  awk -v content="$root/content/" '
    function counted(path) { return index(path, content) == 1 || path ~ /\.(ttf|otf|ttc)$/ }
    function done(fd) { if (fd in path && got[fd] > most[path[fd]]) most[path[fd]] = got[fd]; delete path[fd] }
    # A call another thread interrupted: its fd is on the "unfinished" line.
    / <unfinished \.\.\.>$/ { if (match($0, /(read|pread64|close)\([0-9]+/)) pending[$1] = substr($0, RSTART, RLENGTH); next }
    /<\.\.\. (read|pread64|close) resumed>/ { $0 = $1 " " pending[$1] ", " substr($0, index($0, "resumed>") + 8) }
    $2 ~ /^openat\(/ && / = [0-9]+$/ {
      split($0, q, "\""); fd = $NF; done(fd)
      if (counted(q[2])) { path[fd] = q[2]; got[fd] = 0 }
      next
    }
    $2 ~ /^(read|pread64)\(/ && / = [0-9]+$/ { fd = substr($2, index($2, "(") + 1) + 0; if (fd in path) got[fd] += $NF; next }
    $2 ~ /^mmap\(/ { n = split($0, a, ", "); fd = a[5] + 0; if (fd in path) got[fd] += a[2]; next }
    $2 ~ /^close\(/ { done(substr($2, 7) + 0) }
    END { for (fd in path) done(fd); for (p in most) print most[p], p }' "$trace" |
    while read -r bytes file; do
      size=$(stat -c %s "$file" 2>/dev/null || echo "$bytes")
      echo $(( bytes < size ? bytes : size ))
    done | awk '{ s += $1 } END { print s + 0 }'
  rm -f "$trace"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A ms kib
names=(bare first showcase)
command_of() {
  case "$1" in
    bare) echo "$bare" ;;
    first) echo "$tandem --frames 1" ;;
    showcase) echo "$tandem --scene showcase --frames 1" ;;
  esac
}

# Warm-up: the first runs fill the driver's shader cache and the page cache.
for _ in 1 2 3; do for n in "${names[@]}"; do run $(command_of "$n") >/dev/null; done; done

for ((i = 0; i < rounds; i++)); do
  for n in "${names[@]}"; do
    read -r t m < <(run $(command_of "$n"))
    ms[$n]+="$t "
    kib[$n]+="$m "
  done
done

declare -A med_ms med_kib
for n in "${names[@]}"; do
  med_ms[$n]=$(printf '%s\n' ${ms[$n]} | median)
  med_kib[$n]=$(printf '%s\n' ${kib[$n]} | median)
done
printf '%-28s %8s %10s %12s %12s\n' "median over $rounds runs" "ms" "peak MiB" "time ratio" "memory ratio"
for n in "${names[@]}"; do
  awk -v label="$(command_of "$n" | sed "s|$build/||")" -v t="${med_ms[$n]}" -v m="${med_kib[$n]}" \
      -v bt="${med_ms[bare]}" -v bm="${med_kib[bare]}" \
      'BEGIN { printf "%-28s %8.0f %10.1f %11.2fx %11.2fx\n", substr(label, 1, 28), t, m / 1024, t / bt, m / bm }'
done
echo "goals: time at most 1.3x the bare window; memory at most 1.2x plus the content loaded"
for n in "${names[@]}"; do
  [ "$n" = bare ] && continue
  loaded=$(content_bytes $(command_of "$n"))
  awk -v label="$(command_of "$n" | sed "s|$build/||")" -v t="${med_ms[$n]}" -v m="${med_kib[$n]}" \
      -v bt="${med_ms[bare]}" -v bm="${med_kib[bare]}" -v c="$loaded" \
      'BEGIN { allowed = 1.2 * bm / 1024 + c / 1048576
               printf "%s: time %.2fx, %s; memory %.1f MiB against 1.2 x %.1f + %.1f MiB of content read = %.1f, %s\n",
                 label, t / bt, t / bt <= 1.3 ? "holds" : "missed", m / 1024, bm / 1024, c / 1048576,
                 allowed, m / 1024 <= allowed ? "holds" : "missed" }'
done
