#!/usr/bin/env bash
# The SQLite extension next to SQLite's own date functions, in the same
# run: one query each over the 2958465 dates of the range (1899-12-31 ..
# 9999-12-31), in the sqlite3 shell pinned to one CPU, the best of
# REPETITIONS runs of each, interleaved.  Prints the table of
# bench/README.md.  A benchmark, not a test: it asserts nothing.
#
#   bench/sqlite/run.sh                 builds build/default's mirval16.so
#   CPU=3 REPETITIONS=9 bench/sqlite/run.sh
#   EXTENSION=/usr/lib/x86_64-linux-gnu/sqlite3/mirval16 bench/sqlite/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

cpu=${CPU:-$(($(nproc) - 1))}
repetitions=${REPETITIONS:-5}
sqlite3=${SQLITE3:-sqlite3}
if [[ -z ${EXTENSION:-} ]]; then
  [[ -d build/default ]] || cmake --preset default >/dev/null
  cmake --build build/default --target mirval16_sqlite >/dev/null
  EXTENSION=$PWD/build/default/sql/sqlite/mirval16
fi

# name|query: each counts its results over the table days(s, t, x), serial
# s, its date t and t at a time of day (SQLite's time value, as datetime()
# writes it), so that every row is computed and nothing else differs.
queries=(
  "scan only|SELECT count(t) FROM days;"
  "LNGDATEADD('m', 1, t)|SELECT count(LNGDATEADD('m', 1, t)) FROM days;"
  "date(t, '+1 month')|SELECT count(date(t, '+1 month')) FROM days;"
  "LNGDATEPART('ww', t)|SELECT count(LNGDATEPART('ww', t)) FROM days;"
  "strftime('%W', t)|SELECT count(strftime('%W', t)) FROM days;"
  "LONGTODATE(s)|SELECT count(LONGTODATE(s)) FROM days;"
  "date(2415018.5 + s)|SELECT count(date(2415018.5 + s)) FROM days;"
  "DATETOLONG(t)|SELECT count(DATETOLONG(t)) FROM days;"
  "julianday(t) - 2415018.5|SELECT count(julianday(t) - 2415018.5) FROM days;"
  "LNGDATEADD('m', 1, x)|SELECT count(LNGDATEADD('m', 1, x)) FROM days;"
  "datetime(x, '+1 month')|SELECT count(datetime(x, '+1 month')) FROM days;"
  "LNGDATEPART('ww', x)|SELECT count(LNGDATEPART('ww', x)) FROM days;"
  "strftime('%W', x)|SELECT count(strftime('%W', x)) FROM days;"
)

# The shell splits a dot-command's arguments at spaces: the path goes in
# single quotes, inside which it takes every character but the quote.
[[ "$EXTENSION" != *"'"* ]] || { echo "the sqlite3 shell cannot load a path with a quote: $EXTENSION" >&2; exit 1; }

script=$(mktemp)
trap 'rm -f "$script"' EXIT
{
  echo ".load '$EXTENSION'"
  echo "CREATE TABLE days(s INTEGER, t TEXT, x TEXT);"
  echo "WITH RECURSIVE n(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM n WHERE s < 2958465)"
  echo "  INSERT INTO days SELECT s, LONGTODATE(s), LONGTODATE(s) || ' 23:30:00' FROM n;"
  echo ".timer on"
  for ((repetition = 0; repetition < repetitions; ++repetition)); do
    for i in "${!queries[@]}"; do
      echo ".print @$i"  # the shell's .print would strip the quotes of a name
      echo "${queries[i]#*|}"
    done
  done
} >"$script"

version=$("$sqlite3" -version | cut -d' ' -f1)
echo "sqlite3 $version, 2958465 rows, best of $repetitions runs, CPU $cpu ($(date -u +%FT%TZ))"
echo
names=$(printf '%s\n' "${queries[@]%%|*}")
taskset -c "$cpu" "$sqlite3" -batch -init /dev/null :memory: <"$script" |
  awk -v rows=2958465 -v names="$names" '
  BEGIN { split(names, label, "\n") }
  /^@/ { name = label[substr($0, 2) + 1]; next }
  /^Run Time:/ {
    seconds = $4 + 0
    if (!(name in best) || seconds < best[name]) best[name] = seconds
    if (!(name in seen)) { seen[name] = 1; order[++count] = name }
  }
  END {
    scan = best["scan only"]
    printf "| query | s | ns per row | over the scan, ns | ratio |\n|---|---:|---:|---:|---:|\n"
    printf "| `%s` | %.3f | %.0f | | |\n", order[1], scan, scan / rows * 1e9
    for (i = 2; i <= count; i += 2) {
      ours = order[i]; theirs = order[i + 1]
      printf "| `%s` | %.3f | %.0f | %.0f | %.2f |\n", ours, best[ours], best[ours] / rows * 1e9,
             (best[ours] - scan) / rows * 1e9, best[ours] / best[theirs]
      printf "| `%s` | %.3f | %.0f | %.0f | |\n", theirs, best[theirs], best[theirs] / rows * 1e9,
             (best[theirs] - scan) / rows * 1e9
    }
  }'
