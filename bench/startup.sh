#!/usr/bin/env bash
# Start-up to the first presented frame, whole processes from exec to exit: the game's first
# screen (`tandem --frames 1`) and the showcase scene (`tandem --scene showcase --frames 1`)
# against the bare SDL2 + OpenGL window program (same window, one clear), all under one Xvfb
# server, in turns (bare, then each tandem run) so load on the machine hits them alike. Prints
# each program's median time and peak resident memory, and the ratios to the bare window (goals:
# time at most 1.3x; memory at most 1.2x plus the content loaded).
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
