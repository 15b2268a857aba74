#!/usr/bin/env bash
# CPU time per frame of the game against the bare SDL2 + OpenGL loop (bench/bare_window
# --frames N: clear and swap, nothing else), at 540 x 960 under one Xvfb with Mesa's software
# OpenGL (llvmpipe: what a VM, a remote desktop or a machine without a GPU driver runs). Cases:
#   bare        bare_window --frames N
#   idle        one level, once its board is built and its title gone, nothing touched
#   moving      the same level with a pawn moving back and forth all the time (a move takes
#               0.7 s; a key every 0.75 s, from a --script)
#   menu        the home screen, once the splash is over, nothing touched
#   idle-sleep  the idle level as a player has it: no --frames, so the game sleeps while
#   menu-sleep  nothing changes; the run is ended by a script (wait seconds S, quit)
# A case's figure is the process's CPU time (user + system, every thread: the software
# rasteriser draws on several) between two runs of N1 and N2 frames, divided by N2 - N1, so
# start-up and the first frames cancel out (the -sleep cases: between runs of S1 and S2 seconds,
# per 1/60 s, a frame of a 60 Hz screen); the median of ROUNDS rounds, run in turns so that load
# on the machine hits each case alike. Prints each figure, its ratio to the bare loop's, and
# whether the goals hold (idle within 1.5 x the bare loop, moving within 6 x).
# Usage: bench/frame_cost.sh [BUILD_DIR] [ROUNDS]; TANDEM=PROGRAM measures another game binary
# against the same bare loop; BEFORE=PROGRAM adds the idle and moving cases of that one (an
# earlier build: idle-before, moving-before), measured in the same rounds, for a before and after.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench}"
rounds="${2:-3}"
tandem="${TANDEM:-$build/src/app/tandem}"
before="${BEFORE:-}"
bare="$build/bench/bare_window"
for program in "$tandem" "$bare"; do
  [ -x "$program" ] || { echo "frame_cost.sh: $program is missing (build with -DTANDEM_BENCH=ON)" >&2; exit 2; }
done
command -v xvfb-run >/dev/null || { echo "frame_cost.sh: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "frame_cost.sh: /usr/bin/time is missing (apt-get install time)" >&2; exit 2; }

if [ -z "${FRAME_COST_INSIDE_XVFB:-}" ]; then
  exec env FRAME_COST_INSIDE_XVFB=1 BEFORE="$before" LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe \
    SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$rounds"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
level="$root/content/levels/meadow/01.png"
# Blue's first move of the level's solution (A: blue backward) and back (Q), over and over.
{
  echo "wait seconds 4"
  for _ in $(seq 200); do printf 'key A\nwait seconds 0.75\nkey Q\nwait seconds 0.75\n'; done
} >"$work/moving.txt"

names=(bare idle moving menu idle-sleep menu-sleep)
if [ -n "$before" ]; then
  [ -x "$before" ] || { echo "frame_cost.sh: $before is missing" >&2; exit 2; }
  names+=(idle-before moving-before)
fi
# "N1 N2" of a case (frames; seconds for the -sleep ones): both past its start.
span_of() {
  case "$1" in
    bare) echo "60 660" ;;
    idle | idle-before) echo "300 900" ;;
    moving | moving-before) echo "300 600" ;;
    menu) echo "600 1200" ;;
    idle-sleep) echo "6 16" ;;
    menu-sleep) echo "10 20" ;;
  esac
}
# Sets `command` to the case's program and arguments for a span of `$2`.
command_of() {
  local program="$tandem"
  [[ "$1" == *-before ]] && program="$before"
  local game=("$program" --save "$work/save.sqlite" --time-url=)
  case "${1%-before}" in
    bare) command=("$bare" --frames "$2") ;;
    idle) command=("${game[@]}" --level "$level" --frames "$2") ;;
    moving) command=("${game[@]}" --level "$level" --script "$work/moving.txt" --frames "$2") ;;
    menu) command=("${game[@]}" --frames "$2") ;;
    *-sleep)
      printf 'wait seconds %s\nquit\n' "$2" >"$work/end-$2.txt"
      command=("${game[@]}" --script "$work/end-$2.txt")
      [ "$1" = idle-sleep ] && command+=(--level "$level")
      ;;
  esac
}

# CPU seconds (user + system) of one run of the case over a span of `$2`.
cpu() {
  local out
  command_of "$1" "$2"
  out=$(/usr/bin/time -f "%U %S" "${command[@]}" 2>&1 >/dev/null | tail -1)
  case "$out" in
    [0-9]*) awk -v t="$out" 'BEGIN { split(t, a, " "); printf "%.3f\n", a[1] + a[2] }' ;;
    *) echo "frame_cost.sh: ${command[*]} failed: $out" >&2; exit 1 ;;
  esac
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "renderer: $("$bare" --renderer --frames 1)"
declare -A per_frame
for ((i = 0; i < rounds; i++)); do
  for n in "${names[@]}"; do
    read -r n1 n2 < <(span_of "$n")
    a=$(cpu "$n" "$n1")
    b=$(cpu "$n" "$n2")
    frames=$((n2 - n1))
    [[ "$n" == *-sleep ]] && frames=$((frames * 60))
    per_frame[$n]+="$(awk -v a="$a" -v b="$b" -v f="$frames" 'BEGIN { printf "%.4f", (b - a) * 1000 / f }') "
  done
done

printf '%-13s %14s %10s  %s\n' case "CPU ms/frame" ratio "rounds (ms/frame)"
declare -A med
for n in "${names[@]}"; do
  med[$n]=$(printf '%s\n' ${per_frame[$n]} | median)
  awk -v n="$n" -v m="${med[$n]}" -v b="${med[bare]}" -v all="${per_frame[$n]}" \
    'BEGIN { printf "%-13s %14.2f %9.2fx  %s\n", n, m, m / b, all }'
done
awk -v i="${med[idle]}" -v m="${med[moving]}" -v b="${med[bare]}" 'BEGIN {
  printf "goals: idle level within 1.5x the bare loop: %.2fx, %s; moving within 6x: %.1fx, %s\n",
    i / b, i / b <= 1.5 ? "holds" : "missed", m / b, m / b <= 6 ? "holds" : "missed" }'
