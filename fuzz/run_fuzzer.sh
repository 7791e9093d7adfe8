#!/usr/bin/env bash
# Runs one fuzz target over its seed corpus with the libFuzzer options given after the folders:
#   run_fuzzer.sh <target> <seed corpus> <work folder> [-runs=N ...]
# New inputs the run finds go to <work>/corpus, never into the committed seeds, and an input that
# crashes it is kept in <work>/crashes.
set -euo pipefail
target=$1 seeds=$2 work=$3
shift 3
mkdir -p "$work/corpus" "$work/crashes"
exec "$target" -artifact_prefix="$work/crashes/" -print_final_stats=1 "$@" "$work/corpus" "$seeds"
