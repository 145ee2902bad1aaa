#!/usr/bin/env bash
# The tool's batch mode with one operand per line next to two, in the same
# run: 2,000,000 lines of random dates (1899-12-31 .. 9999-12-31, a fixed
# seed), each command pinned to one CPU with its output to /dev/null, the
# best of REPETITIONS runs of each, interleaved.  Prints the table of
# bench/README.md.  A benchmark, not a test: it asserts nothing.
#
#   bench/tool/run.sh                 builds build/default's mirval16
#   CPU=3 REPETITIONS=9 bench/tool/run.sh
#   TOOL=/usr/bin/mirval16 bench/tool/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

cpu=${CPU:-$(($(nproc) - 1))}
repetitions=${REPETITIONS:-5}
lines=2000000
if [[ -z ${TOOL:-} ]]; then
  [[ -d build/default ]] || cmake --preset default >/dev/null
  cmake --build build/default --target mirval16-tool >/dev/null
  TOOL=$PWD/build/default/tools/mirval16
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Two columns of dates from serials drawn by awk's generator (seeded); the
# same questions with the fixed operand on every line; and pairs of
# random dates, a tab between, as paste writes them.
for column in 1 2; do
  awk -v seed="$column" -v count="$lines" \
    'BEGIN { srand(seed); for (i = 0; i < count; ++i) print 1 + int(rand() * 2958465) }' |
    "$TOOL" date - >"$work/dates$column"
done
sed 's/^/2000-01-01\t/' "$work/dates1" >"$work/from2000"
sed 's/^/1\t/' "$work/dates1" >"$work/plus1"
paste "$work/dates2" "$work/dates1" >"$work/pairs"

# name|command|input: each group starts with the one-operand batch, and
# the rows after it are timed against it.
runs=(
  "diff days 2000-01-01 - < dates|diff days 2000-01-01 -|dates1"
  "diff days - - < 2000-01-01 and dates|diff days - -|from2000"
  "diff days 5000-01-01 - < dates|diff days 5000-01-01 -|dates1"
  "diff days - - < random pairs|diff days - -|pairs"
  "add months 1 - < dates|add months 1 -|dates1"
  "add months - - < 1 and dates|add months - -|plus1"
)
# The first of each group; 5000-01-01 gives answers of either sign and
# of as many digits as those of random pairs.
groups=(0 2 4)
declare -A best
TIMEFORMAT=%R
for ((repetition = 0; repetition < repetitions; ++repetition)); do
  for run in "${runs[@]}"; do
    IFS='|' read -r name command input <<<"$run"
    # shellcheck disable=SC2086  # the command's words are the operands
    # A line without an answer (a month after 9999-12-01) sets status 1.
    seconds=$( { time taskset -c "$cpu" "$TOOL" $command <"$work/$input" >/dev/null 2>&1 || true; } 2>&1 )
    if [[ -z ${best[$name]:-} ]] || awk -v a="$seconds" -v b="${best[$name]}" 'BEGIN { exit !(a < b) }'; then
      best[$name]=$seconds
    fi
  done
done

echo "mirval16 $("$TOOL" --version | cut -d' ' -f2), $lines lines, best of $repetitions runs, CPU $cpu ($(date -u +%FT%TZ))"
echo
echo "| command | s | ns per line | ratio |"
echo "|---|---:|---:|---:|"
for ((i = 0; i < ${#runs[@]}; ++i)); do
  name=${runs[i]%%|*}
  [[ " ${groups[*]} " == *" $i "* ]] && base=$name
  awk -v name="$name" -v a="${best[$name]}" -v b="${best[$base]}" -v n="$lines" -v own="$([[ $name == "$base" ]] && echo 1)" 'BEGIN {
    if (own) printf "| `%s` | %.3f | %.0f | |\n", name, a, a / n * 1e9
    else printf "| `%s` | %.3f | %.0f | %.2f |\n", name, a, a / n * 1e9, a / b
  }'
done
