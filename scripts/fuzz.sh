#!/usr/bin/env bash
# Runs every fuzz target for a fixed time under AddressSanitizer and UndefinedBehaviorSanitizer
# with clang's libFuzzer. Usage: scripts/fuzz.sh [SECONDS_EACH [NAME...]] (default 60 s each,
# every target; CI uses 15).
# Each target starts from its seed corpus (tests/fuzz/corpus/NAME and the shipped content it
# reads); what it learns stays in build-fuzz/corpus/NAME, out of the repository. A crash, a hang
# (over 5 s), or an input that needs more than 256 MB stops the run and fails it; the input is
# saved as build-fuzz/crashes/NAME-*: fix the reader and add the input to tests/fuzz/corpus/NAME.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
only=" $* "
# FUZZ_SEED fixes libFuzzer's random choices, so CI repeats the same exploration run after run;
# without it every run explores afresh.
seed=()
[ -z "${FUZZ_SEED:-}" ] || seed=(-seed="$FUZZ_SEED")
build="${FUZZ_BUILD:-build-fuzz}"
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing; the targets replay their corpus in make test instead" >&2
  exit 0
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
# The fuzz preset of CMakePresets.json: clang, ASan + UBSan, -O1, no desktop backend, no tests.
cmake --preset fuzz -B "$build" "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzz_targets
mkdir -p "$build/crashes"
failed=()
while read -r program seeds; do
  name="$(basename "$program")"; name="${name#fuzz_}"
  [ "$only" = "  " ] || [[ "$only" == *" $name "* ]] || continue
  work="$build/corpus/$name"
  mkdir -p "$work"
  echo "fuzz: $name for ${seconds}s"
  # shellcheck disable=SC2086
  if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
      "$program" "${seed[@]}" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=256 \
      -print_final_stats=0 -artifact_prefix="$build/crashes/$name-" "$work" $seeds \
      >"$build/$name.log" 2>&1; then
    tail -40 "$build/$name.log" >&2
    failed+=("$name")
  else
    grep -E '^(#[0-9]+ +DONE|Done )' "$build/$name.log" | tail -1 || true
  fi
done <"$build/fuzz_targets.txt"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: failed: ${failed[*]} (inputs in $build/crashes)" >&2
  exit 1
fi
echo "fuzz: every target ran ${seconds}s and found nothing"
