#!/usr/bin/env bash
# Runs fuzz targets long, four at a time, and prints a line of figures for each:
#   run_all.sh <build folder> <runs> [target ...]       (every target when none is named)
# FUZZ_SECONDS, when set, also stops each target after that many seconds. FUZZ_FORK=N runs each
# target as one run spread over N processes, and FUZZ_AT_ONCE sets how many targets run together.
# Each target's log, new inputs and crashing inputs are kept in <build>/fuzz-work/<target>.
set -uo pipefail
build=$1 runs=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for seeds in "$here"/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi

one() {
  local t=$1 work="$build/fuzz-work/$1"
  mkdir -p "$work"
  local began=$SECONDS
  local limit=()
  [ -n "${FUZZ_SECONDS:-}" ] && limit=(-max_total_time="$FUZZ_SECONDS")
  [ -n "${FUZZ_FORK:-}" ] && limit+=(-fork="$FUZZ_FORK")
  bash "$here/run_fuzzer.sh" "$build/fuzz/fuzz_$t" "$here/corpus/$t" "$work" -runs="$runs" -detect_leaks=0 \
    "${limit[@]}" > "$work/log" 2>&1
  local rc=$? took=$((SECONDS - began))
  local done_runs crashes
  done_runs=$(grep -m1 'stat::number_of_executed_units' "$work/log" | awk '{print $2}')
  # A forked run gives only its running count.
  [ -z "$done_runs" ] && done_runs=$(grep -oE '^#[0-9]+' "$work/log" | tail -1 | tr -d '#')
  # Inputs that were only slow are kept too, but are not failures.
  crashes=$(find "$work/crashes" -type f ! -name 'slow-unit-*' | wc -l)
  printf '%-18s runs %-9s time %5ss crashes %s exit %s\n' "$t" "${done_runs:-0}" "$took" "$crashes" "$rc" \
    | tee -a "$build/fuzz-work/summary"
}
export -f one
export build runs here
mkdir -p "$build/fuzz-work"
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_AT_ONCE:-4}" -I{} bash -c 'one {}'
! grep -qv 'crashes 0 exit 0' <(for t in "${targets[@]}"; do grep "^$t " "$build/fuzz-work/summary" | tail -1; done)
