#!/usr/bin/env bash
# Start-up to the first presented frame: `tandem --scene showcase --frames 1` against the bare
# SDL2 + OpenGL window program (same window, one clear), both under one Xvfb server, in pairs
# (bare, then tandem) so load on the machine hits both alike. Prints each program's median and
# the ratio. Usage: bench/startup.sh [BUILD_DIR] [PAIRS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
pairs="${2:-30}"
tandem="$build/src/app/tandem"
bare="$build/bench/bare_window"
for program in "$tandem" "$bare"; do
  [ -x "$program" ] || { echo "startup.sh: $program is missing (build with -DTANDEM_BENCH=ON)" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "startup.sh: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 2; }

if [ -z "${STARTUP_INSIDE_XVFB:-}" ]; then
  exec env STARTUP_INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$pairs"
fi

# Milliseconds one run of the command takes, from start to exit.
run_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "startup.sh: $* failed" >&2; exit 1; }
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Warm-up: the first runs fill the driver's shader cache and the page cache.
for _ in 1 2 3; do run_ms "$bare" >/dev/null; run_ms "$tandem" --scene showcase --frames 1 >/dev/null; done

bare_times=() tandem_times=()
for ((i = 0; i < pairs; i++)); do
  bare_times+=("$(run_ms "$bare")")
  tandem_times+=("$(run_ms "$tandem" --scene showcase --frames 1)")
done
bare_median=$(printf '%s\n' "${bare_times[@]}" | median)
tandem_median=$(printf '%s\n' "${tandem_times[@]}" | median)
echo "bare window:          median ${bare_median} ms over ${pairs} runs"
echo "tandem showcase (1):  median ${tandem_median} ms over ${pairs} runs"
awk -v t="$tandem_median" -v b="$bare_median" 'BEGIN { printf "ratio: %.2fx (goal: at most 1.5x)\n", t / b }'
