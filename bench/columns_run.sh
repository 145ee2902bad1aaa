#!/usr/bin/env bash
# Builds the benchmarks, runs the column kernels' benchmark pinned to one
# CPU and prints the table of bench/README.md (median of the repetitions,
# ns per element over 10,000,000 random serials).
#
#   bench/columns_run.sh                 5 repetitions on the last CPU
#   CPU=3 REPETITIONS=9 bench/columns_run.sh
set -euo pipefail
cd "$(dirname "$0")/.."

cpu=${CPU:-$(($(nproc) - 1))}
repetitions=${REPETITIONS:-5}
results=build/bench/columns.json

cmake --workflow --preset bench >/dev/null
taskset -c "$cpu" build/bench/bench/mirval16_columns_bench \
  --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true \
  --benchmark_min_time=0.1 \
  --benchmark_out="$results" --benchmark_out_format=json \
  "$@" >/dev/null
grep -o -m1 'avx512[a-z]*\|avx2' /proc/cpuinfo >/dev/null 2>&1 &&
  echo "CPU features: $(grep -o -w 'sse2\|avx2\|avx512[a-z]*' /proc/cpuinfo | sort -u | tr '\n' ' ')"
python3 bench/columns_table.py "$results"
