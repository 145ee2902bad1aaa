#!/usr/bin/env bash
# Builds the benchmarks, runs them pinned to one CPU and prints the table of
# bench/README.md (median of the repetitions, ns per call).
#
#   bench/run.sh                       all benchmarks, 15 repetitions, last CPU
#   CPU=3 REPETITIONS=25 bench/run.sh  another CPU, more repetitions
#   MIN_TIME=0.05 REPETITIONS=3 bench/run.sh   a quick look (about a minute)
#   bench/run.sh --benchmark_filter=LongToDate   extra flags go to the program
set -euo pipefail
cd "$(dirname "$0")/.."

cpu=${CPU:-$(($(nproc) - 1))}
repetitions=${REPETITIONS:-15}
min_time=${MIN_TIME:-0.2}  # seconds of sweeps in each repetition
results=build/bench/results.json

cmake --workflow --preset bench >/dev/null
# Repetitions interleaved at random, so that a slow spell of the machine
# spreads over all benchmarks instead of falling on one.
taskset -c "$cpu" build/bench/bench/mirval16_bench \
  --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time="$min_time" \
  --benchmark_out="$results" --benchmark_out_format=json \
  "$@" >/dev/null
python3 bench/table.py "$results"
