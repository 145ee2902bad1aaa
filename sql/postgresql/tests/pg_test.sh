#!/usr/bin/env bash
# The PostgreSQL server of the extension's tests, and pg_regress against it.
#
#   pg_test.sh start       a private copy of the server's installation with
#                          the extension installed into it, initdb, pg_ctl start
#   pg_test.sh run NAME    pg_regress on sql/NAME.sql, compared with expected/NAME.out
#   pg_test.sh upgrade FROM TO
#                          ALTER EXTENSION mirval16 UPDATE from version FROM
#                          to TO gives the objects that CREATE EXTENSION of
#                          TO gives: the same descriptions, definitions and
#                          comments
#   pg_test.sh stop        pg_ctl stop, and the data folder removed
#
# CTest runs them as a fixture (start before, stop after, even when a test
# fails); the settings come from the environment it sets:
#   MIRVAL16_PG_STATE      a folder of the build tree for all of it
#   MIRVAL16_PG_BINDIR, MIRVAL16_PG_SHAREDIR, MIRVAL16_PG_PKGLIBDIR
#                          the server's folders (pg_config)
#   MIRVAL16_PG_REGRESS    the pg_regress of the server's PGXS
#   MIRVAL16_PG_MODULE_DEST, MIRVAL16_PG_EXTENSION_DEST
#                          where the postgresql install component puts its files
#   MIRVAL16_BUILD_DIR     the build tree, for cmake --install
#   MIRVAL16_CMAKE         cmake
#   MIRVAL16_PG_TESTS      this folder (sql/ and expected/)
#   MIRVAL16_PG_PACKAGE_ROOT  (optional) an unpacked package's tree, whose
#                          files are installed in place of cmake --install's
#   MIRVAL16_GCOV_PREFIX   (optional, the coverage build) where the server
#                          writes gcov's counts
#
# The server never runs as root (initdb and postgres refuse to): when this
# runs as root, the server's commands run as `nobody`.  It listens on a Unix
# socket in its own folder only (listen_addresses = ''), which only its user
# and root may enter, so it needs no password.  Nothing is written into the
# system's PostgreSQL folders: the server runs from a copy of its
# installation (PostgreSQL finds its share and lib folders relative to its
# own binary, as its own temporary test installation does), into which the
# extension is installed with the documented install step (DESTDIR).
set -euo pipefail
# What it copies and makes must be readable by the server's user.
umask 022

state=${MIRVAL16_PG_STATE:?}
environment_file="$state/server.env"
port=5432  # names the socket file; no TCP port is opened

skip() {
  echo "SKIPPED: $*"
  exit 0
}

if [[ $(id -u) == 0 ]]; then
  server_user=nobody
  server_group=$(id -gn nobody)
  as_server() { setpriv --reuid="$server_user" --regid="$server_group" --clear-groups -- "$@"; }
else
  server_user=$(id -un)
  server_group=$(id -gn)
  as_server() { "$@"; }
fi

start() {
  for program in postgres initdb pg_ctl; do
    [[ -x "$MIRVAL16_PG_BINDIR/$program" ]] ||
      skip "no $MIRVAL16_PG_BINDIR/$program (Debian: postgresql-15)"
  done
  [[ -x "$MIRVAL16_PG_REGRESS" ]] || skip "no $MIRVAL16_PG_REGRESS (Debian: postgresql-server-dev-15)"
  # A server left running by an earlier run that was killed.
  [[ -f "$environment_file" ]] && stop >/dev/null 2>&1 || true
  mkdir -p "$state"

  # The server's folder: in the build tree where the server's user can
  # reach it and the socket's path fits a Unix socket address (107 bytes),
  # otherwise a folder of its own under /tmp.
  local root="$state/server" socket_file="/socket/.s.PGSQL.$port"
  if ! as_server test -x "$state" || ((${#root} + ${#socket_file} > 100)); then
    root=$(mktemp -d "${TMPDIR:-/tmp}/mirval16-pg.XXXXXX")
  fi
  [[ "$root" != *"'"* ]] || { echo "the path $root holds a quote" >&2; exit 1; }
  rm -rf "$root"
  mkdir -p "$root"
  printf 'root=%q\n' "$root" >"$environment_file"

  # The private installation: the server's programs copied (a symbolic
  # link would lead PostgreSQL back to the system's folders), its share
  # folder copied, its modules linked; anything of mirval16 left out, so
  # that the install below cannot write through a link.
  local install="$root/install"
  mkdir -p "$install$MIRVAL16_PG_BINDIR" "$install$MIRVAL16_PG_SHAREDIR" "$install$MIRVAL16_PG_PKGLIBDIR"
  cp -p "$MIRVAL16_PG_BINDIR/postgres" "$MIRVAL16_PG_BINDIR/initdb" "$MIRVAL16_PG_BINDIR/pg_ctl" \
    "$install$MIRVAL16_PG_BINDIR/"
  cp -R "$MIRVAL16_PG_SHAREDIR/." "$install$MIRVAL16_PG_SHAREDIR/"
  rm -f "$install$MIRVAL16_PG_SHAREDIR"/extension/mirval16[.-]*
  local module
  for module in "$MIRVAL16_PG_PKGLIBDIR"/*; do
    [[ "$(basename "$module")" == mirval16* ]] || ln -s "$module" "$install$MIRVAL16_PG_PKGLIBDIR/"
  done
  if [[ -n "${MIRVAL16_PG_PACKAGE_ROOT:-}" ]]; then
    # A package's files instead (tests/packages): its unpacked tree, as
    # dpkg would install it.
    cp -R "$MIRVAL16_PG_PACKAGE_ROOT/." "$install/"
  else
    DESTDIR="$install" "$MIRVAL16_CMAKE" --install "$MIRVAL16_BUILD_DIR" --component postgresql
  fi
  # Configured to install elsewhere (a package's layout): the files are
  # moved to where this server looks.
  if [[ "$MIRVAL16_PG_MODULE_DEST" == /* && "$MIRVAL16_PG_MODULE_DEST" != "$MIRVAL16_PG_PKGLIBDIR" &&
        -f "$install$MIRVAL16_PG_MODULE_DEST/mirval16.so" ]]; then
    mv "$install$MIRVAL16_PG_MODULE_DEST/mirval16.so" "$install$MIRVAL16_PG_PKGLIBDIR/"
  fi
  if [[ "$MIRVAL16_PG_EXTENSION_DEST" == /* &&
        "$MIRVAL16_PG_EXTENSION_DEST" != "$MIRVAL16_PG_SHAREDIR/extension" &&
        -f "$install$MIRVAL16_PG_EXTENSION_DEST/mirval16.control" ]]; then
    mv "$install$MIRVAL16_PG_EXTENSION_DEST"/mirval16[.-]* "$install$MIRVAL16_PG_SHAREDIR/extension/"
  fi
  if [[ ! -f "$install$MIRVAL16_PG_PKGLIBDIR/mirval16.so" ||
        ! -f "$install$MIRVAL16_PG_SHAREDIR/extension/mirval16.control" ]]; then
    echo "cmake --install --component postgresql installed no mirval16.so and mirval16.control" \
         "into $MIRVAL16_PG_MODULE_DEST and $MIRVAL16_PG_EXTENSION_DEST (under DESTDIR=$install)" >&2
    exit 1
  fi

  local data="$root/data" socket="$root/socket" log="$root/server.log"
  mkdir -m 700 "$data" "$socket"
  touch "$log"
  chown "$server_user:$server_group" "$root" "$data" "$socket" "$log"
  chmod 755 "$root"
  as_server "$install$MIRVAL16_PG_BINDIR/initdb" -D "$data" -U postgres --auth=trust \
    --no-locale --encoding=UTF8 --no-sync >"$root/initdb.log" ||
    { cat "$root/initdb.log"; exit 1; }
  cat >>"$data/postgresql.conf" <<CONF
# mirval16's tests: a Unix socket in the test folder, no TCP port.
listen_addresses = ''
unix_socket_directories = '$socket'
unix_socket_permissions = 0700
port = $port
fsync = off
synchronous_commit = off
full_page_writes = off
jit = off
max_worker_processes = 8
max_parallel_workers = 8
CONF
  # The coverage build: the server's processes write gcov's counts under
  # MIRVAL16_GCOV_PREFIX, a folder of the server's user, since the build
  # tree's own count files are not that user's to write.
  local counts=()
  if [[ -n "${MIRVAL16_GCOV_PREFIX:-}" ]]; then
    mkdir -p "$MIRVAL16_GCOV_PREFIX"
    chown "$server_user:$server_group" "$MIRVAL16_GCOV_PREFIX"
    counts=(env "GCOV_PREFIX=$MIRVAL16_GCOV_PREFIX")
  fi
  if ! as_server "${counts[@]}" "$install$MIRVAL16_PG_BINDIR/pg_ctl" -D "$data" -l "$log" -w -t 60 start; then
    cat "$log"
    exit 1
  fi
  printf 'socket=%q\n' "$socket" >>"$environment_file"
  echo "server running as $server_user, socket in $socket"
}

# Fails when the server's log holds a sanitizer's report: a module built
# with UBSan (the asan preset) writes them to the server's standard error,
# which is the log, and stops the backend (-fno-sanitize-recover).
check_log() {
  local log="$root/server.log"
  [[ -f "$log" ]] || return 0
  if grep -E -q "runtime error:|Sanitizer" "$log"; then
    echo "sanitizer report in $log:" >&2
    grep -E -A 20 "runtime error:|Sanitizer" "$log" >&2
    return 1
  fi
}

run() {
  local name=$1
  [[ -x "$MIRVAL16_PG_REGRESS" ]] || skip "no $MIRVAL16_PG_REGRESS (Debian: postgresql-server-dev-15)"
  [[ -f "$environment_file" ]] || skip "the test server is not running"
  # shellcheck source=/dev/null
  source "$environment_file"
  [[ -n "${socket:-}" ]] || skip "the test server is not running"
  local output="$state/$name"
  rm -rf "$output"
  mkdir -p "$output"
  # Each test its own database, so that CTest may run them side by side.
  if ! "$MIRVAL16_PG_REGRESS" --bindir="$MIRVAL16_PG_BINDIR" --host="$socket" --port="$port" \
      --user=postgres --inputdir="$MIRVAL16_PG_TESTS" --outputdir="$output" \
      --dbname="mirval16_$name" "$name"; then
    [[ -f "$output/regression.diffs" ]] && cat "$output/regression.diffs"
    check_log || true
    exit 1
  fi
  check_log
}

upgrade() {
  local from=$1 to=$2
  [[ "$from$to" =~ ^[0-9.]+$ ]] || { echo "versions are digits and dots: $from $to" >&2; exit 2; }
  [[ -f "$environment_file" ]] || skip "the test server is not running"
  # shellcheck source=/dev/null
  source "$environment_file"
  [[ -n "${socket:-}" ]] || skip "the test server is not running"
  local psql=("$MIRVAL16_PG_BINDIR/psql" -X -q -A -t -v ON_ERROR_STOP=1 --host="$socket"
    --port="$port" --user=postgres)
  local output="$state/upgrade-$from-$to" name="${from//./_}_${to//./_}"
  local updated="mirval16_updated_$name" created="mirval16_created_$name"
  rm -rf "$output"
  mkdir -p "$output"
  # The extension's objects, each with its definition and comment.
  local members="SELECT pg_describe_object(d.classid, d.objid, d.objsubid)
      || coalesce(E'\\n' || CASE WHEN d.classid = 'pg_proc'::regclass
                                  THEN pg_get_functiondef(d.objid) END, '')
      || coalesce(E'\\ncomment: ' || obj_description(d.objid, d.classid::regclass::name), '')
    FROM pg_depend d JOIN pg_extension e
      ON d.refclassid = 'pg_extension'::regclass AND d.refobjid = e.oid
    WHERE e.extname = 'mirval16' AND d.deptype = 'e' ORDER BY 1"
  local version="SELECT 'version ' || extversion FROM pg_extension WHERE extname = 'mirval16'"
  local database
  for database in "$updated" "$created"; do
    "${psql[@]}" --dbname=postgres -c "DROP DATABASE IF EXISTS $database" -c "CREATE DATABASE $database"
  done
  "${psql[@]}" --dbname="$updated" -c "CREATE EXTENSION mirval16 VERSION '$from'" \
    -c "ALTER EXTENSION mirval16 UPDATE TO '$to'" -c "$version" -c "$members" >"$output/updated.txt"
  "${psql[@]}" --dbname="$created" -c "CREATE EXTENSION mirval16 VERSION '$to'" \
    -c "$version" -c "$members" >"$output/created.txt"
  for database in "$updated" "$created"; do
    "${psql[@]}" --dbname=postgres -c "DROP DATABASE $database"
  done
  if ! diff -u "$output/created.txt" "$output/updated.txt"; then
    echo "ALTER EXTENSION mirval16 UPDATE from $from to $to differs from CREATE EXTENSION of $to" >&2
    exit 1
  fi
  echo "$from -> $to: the same $(grep -c '^function ' "$output/created.txt") functions as CREATE EXTENSION of $to"
}

stop() {
  [[ -f "$environment_file" ]] || { echo "no test server"; return 0; }
  # shellcheck source=/dev/null
  source "$environment_file"
  local pg_ctl="$root/install$MIRVAL16_PG_BINDIR/pg_ctl"
  if [[ -f "$root/data/postmaster.pid" ]]; then
    as_server "$pg_ctl" -D "$root/data" -m fast -w -t 60 stop ||
      as_server "$pg_ctl" -D "$root/data" -m immediate -w -t 60 stop
  fi
  rm -f "$environment_file"
  local clean=0
  check_log || clean=1
  if [[ "$root" == "$state/server" ]]; then
    rm -rf "$root/data" "$root/install"  # the log stays for a look
  else
    rm -rf "$root"
  fi
  echo "server stopped"
  return "$clean"
}

case "${1:-}" in
  start) start ;;
  run) run "${2:?test name}" ;;
  upgrade) upgrade "${2:?version from}" "${3:?version to}" ;;
  stop) stop ;;
  *) echo "usage: $0 start | run NAME | upgrade FROM TO | stop" >&2; exit 2 ;;
esac
