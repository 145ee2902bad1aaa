#!/usr/bin/env bash
# The PostgreSQL extension next to the server's own built-ins doing
# comparable work, over the 2958465 dates 1899-12-31 .. 9999-12-31 (as
# dates, as timestamps and as timestamptz in Europe/Berlin), one query each
# (bench/README.md, "PostgreSQL").  Not a test: it prints a table.
#
#   bench/postgresql/run.sh                 build/default, 11 rounds, last CPU
#   BUILD=build/debug ROUNDS=21 CPU=3 bench/postgresql/run.sh
#
# It builds the extension in $BUILD (configured with the default preset if
# it is not there yet), starts a server of its own the way the tests do
# (sql/postgresql/tests/pg_test.sh: a private copy of the installation in
# the build tree, a Unix socket there, no TCP port, as `nobody` when run as
# root), pinned to one CPU, and stops it at the end.  Each round runs every
# query once, in a new order; the table shows the median time of each over
# the rounds, single-process plans (no parallel workers), no JIT.
set -euo pipefail
cd "$(dirname "$0")/../.."
source_dir=$PWD

build=$(realpath -m "${BUILD:-build/default}")  # relative to the source folder, or absolute
rounds=${ROUNDS:-11}
cpu=${CPU:-$(($(nproc) - 1))}
pg_config=${PG_CONFIG:-$(command -v /usr/lib/postgresql/15/bin/pg_config || command -v pg_config)}

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake --preset default -B "$build" >/dev/null
fi
cmake --build "$build" --target mirval16_postgresql >/dev/null

bindir=$("$pg_config" --bindir)
export MIRVAL16_PG_STATE="$build/bench/postgresql"
export MIRVAL16_PG_BINDIR="$bindir"
export MIRVAL16_PG_SHAREDIR=$("$pg_config" --sharedir)
export MIRVAL16_PG_PKGLIBDIR=$("$pg_config" --pkglibdir)
export MIRVAL16_PG_REGRESS="$MIRVAL16_PG_PKGLIBDIR/pgxs/src/test/regress/pg_regress"
export MIRVAL16_PG_MODULE_DEST="$MIRVAL16_PG_PKGLIBDIR"
export MIRVAL16_PG_EXTENSION_DEST="$MIRVAL16_PG_SHAREDIR/extension"
export MIRVAL16_BUILD_DIR="$build"
export MIRVAL16_CMAKE=cmake
driver="$source_dir/sql/postgresql/tests/pg_test.sh"

trap '"$driver" stop >/dev/null' EXIT
taskset -c "$cpu" "$driver" start >/dev/null
# shellcheck source=/dev/null
source "$MIRVAL16_PG_STATE/server.env"
psql() { "$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h "$socket" -U postgres -d postgres "$@"; }

psql <<'SQL'
CREATE EXTENSION mirval16;
-- Every date of the range: d, its serial s, and as b the date mirrored
-- through the range (so that differences run over every length); t the
-- date as a timestamp at a time of day, z that local time in Berlin as a
-- timestamptz (the session's TimeZone below).
CREATE TABLE dates AS
  SELECT s, DATE '1899-12-30' + s AS d, DATE '1899-12-30' + (2958466 - s) AS b,
         DATE '1899-12-30' + s + time '13:45' AS t,
         (DATE '1899-12-30' + s + time '13:45') AT TIME ZONE 'Europe/Berlin' AS z
  FROM generate_series(1, 2958465) AS s;
VACUUM (FREEZE, ANALYZE) dates;
SQL

# name | query of the extension | query of the built-in
pairs=(
  "LNGDATEADD('m', 1, d)|SELECT count(LNGDATEADD('m', 1, d)) FROM dates|SELECT count((d + interval '1 month')::date) FROM dates"
  "LNGDATEPART('ww', d)|SELECT count(LNGDATEPART('ww', d)) FROM dates|SELECT count(extract(week from d)) FROM dates"
  "LNGDATEDIFF('m', d, b)|SELECT count(LNGDATEDIFF('m', d, b)) FROM dates|SELECT count((extract(year from b) - extract(year from d)) * 12 + extract(month from b) - extract(month from d)) FROM dates"
  "LONGTODATE(s)|SELECT count(LONGTODATE(s)) FROM dates|SELECT count(DATE '1899-12-30' + s) FROM dates"
  "LNGDATEADD('m', 1, t)|SELECT count(LNGDATEADD('m', 1, t)) FROM dates|SELECT count(t + interval '1 month') FROM dates"
  "LNGYEAR(t)|SELECT count(LNGYEAR(t)) FROM dates|SELECT count(extract(year from t)) FROM dates"
  "LNGDATEPART('ww', t)|SELECT count(LNGDATEPART('ww', t)) FROM dates|SELECT count(extract(week from t)) FROM dates"
  "LNGDATEADD('m', 1, z)|SELECT count(LNGDATEADD('m', 1, z)) FROM dates|SELECT count(z + interval '1 month') FROM dates"
  "LNGYEAR(z)|SELECT count(LNGYEAR(z)) FROM dates|SELECT count(extract(year from z)) FROM dates"
  "LNGDATEPART('ww', z)|SELECT count(LNGDATEPART('ww', z)) FROM dates|SELECT count(extract(week from z)) FROM dates"
)
baseline="SELECT count(d) FROM dates"
queries=("$baseline")
for pair in "${pairs[@]}"; do
  IFS='|' read -r _ ours theirs <<<"$pair"
  queries+=("$ours" "$theirs")
done

# One session: warm the table and the module, then the rounds, each in a
# shuffled order; psql's \timing gives each query's time.
script=$(mktemp)
timings=$(mktemp)
trap 'rm -f "$script" "$timings"; "$driver" stop >/dev/null' EXIT
{
  echo "SET max_parallel_workers_per_gather = 0;"
  echo "SET TimeZone = 'Europe/Berlin';"
  for query in "${queries[@]}"; do echo "$query;"; done
  echo '\timing on'
  for ((round = 0; round < rounds; ++round)); do
    for index in $(shuf -i 0-$((${#queries[@]} - 1))); do
      echo "\\echo query $index"
      echo "${queries[$index]};"
    done
  done
} >"$script"
psql -t -A -f "$script" >"$timings"
[[ -z "${KEEP_TIMINGS:-}" ]] || cp "$timings" "$KEEP_TIMINGS"

median() {  # median of the timings of query $1, in ms
  awk -v want="$1" '
    /^query / { current = $2; next }
    /^Time: / { if (current == want) print $2; current = "" }' "$timings" |
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
per_row() { awk -v ms="$1" 'BEGIN { printf "%.1f", ms * 1e6 / 2958465 }'; }

version=$("$bindir/postgres" --version)
echo "$version, $rounds rounds, CPU $cpu, $(date -u +%Y-%m-%dT%H:%M:%SZ)"
echo
echo "| extension | ns/row | built-in | ns/row | ratio |"
echo "|---|---:|---|---:|---:|"
index=1
for pair in "${pairs[@]}"; do
  IFS='|' read -r name _ theirs <<<"$pair"
  ours_ms=$(median "$index")
  theirs_ms=$(median $((index + 1)))
  builtin=${theirs#SELECT count(}
  builtin=${builtin% FROM dates}
  builtin=${builtin%)}
  printf '| `%s` | %s | `%s` | %s | %s |\n' "$name" "$(per_row "$ours_ms")" "$builtin" \
    "$(per_row "$theirs_ms")" "$(awk -v a="$ours_ms" -v b="$theirs_ms" 'BEGIN { printf "%.2f", a / b }')"
  index=$((index + 2))
done
echo
echo "The scan itself, \`count(d)\`: $(per_row "$(median 0)") ns/row."
