#!/usr/bin/env bash
# The PGXS build (the Makefile at the top of the source tree), as a
# packager or PGXN user runs it, in a folder of the build tree:
#
#   make PG_CONFIG=...                      the module and control file
#   make PG_CONFIG=... install DESTDIR=...  staged, since the server's
#                                           folders belong to root
#   make PG_CONFIG=... installcheck         pg_regress against a server
#
# The server is one of its own, started by pg_test.sh from a copy of the
# server's installation into which the staged files are copied (as it
# does for a package's files), on a Unix socket in the build tree, and
# stopped at the end even when a step fails.
#
#   pgxs_test.sh SOURCE_DIR WORK_DIR PG_CONFIG
set -euo pipefail
source_dir=$1 work=$2 pg_config=$3
here=$(cd "$(dirname "$0")" && pwd)

command -v make >/dev/null || { echo "SKIPPED: no make"; exit 0; }
bindir=$("$pg_config" --bindir)
pkglibdir=$("$pg_config" --pkglibdir)
for program in postgres initdb pg_ctl psql; do
  [[ -x "$bindir/$program" ]] || { echo "SKIPPED: no $bindir/$program (Debian: postgresql-15)"; exit 0; }
done

rm -rf "$work"
mkdir -p "$work/build"
make_pgxs() { make -C "$work/build" -f "$source_dir/Makefile" PG_CONFIG="$pg_config" "$@"; }
make_pgxs -j "$(($(nproc) < 4 ? $(nproc) : 4))" >"$work/make.log" 2>&1 || { cat "$work/make.log"; exit 1; }
make_pgxs install DESTDIR="$work/stage" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; exit 1; }
echo "built and staged: $(cd "$work/stage" && find . -type f | sort | tr '\n' ' ')"

export MIRVAL16_PG_STATE="$work/server"
export MIRVAL16_PG_BINDIR="$bindir"
export MIRVAL16_PG_SHAREDIR=$("$pg_config" --sharedir)
export MIRVAL16_PG_PKGLIBDIR="$pkglibdir"
export MIRVAL16_PG_REGRESS="$pkglibdir/pgxs/src/test/regress/pg_regress"
export MIRVAL16_PG_MODULE_DEST="$pkglibdir"
export MIRVAL16_PG_EXTENSION_DEST="$MIRVAL16_PG_SHAREDIR/extension"
export MIRVAL16_PG_PACKAGE_ROOT="$work/stage"
trap '"$here/pg_test.sh" stop >/dev/null || true' EXIT
"$here/pg_test.sh" start
# shellcheck source=/dev/null
source "$MIRVAL16_PG_STATE/server.env"
# installcheck runs as this user; the server's folder must be open to it.
if ! PGHOST="$socket" PGPORT=5432 PGUSER=postgres make_pgxs installcheck; then
  cat "$work"/build/regress/*/regression.diffs 2>/dev/null || true
  exit 1
fi

# META.json, PGXN's description of the distribution: the versions it
# states are the library's and the extension's, and the script it names
# installs the default version.
/usr/bin/python3 - "$source_dir" "$work/build/mirval16.control" <<'PY'
import json, re, sys
from pathlib import Path
source, control = Path(sys.argv[1]), Path(sys.argv[2]).read_text()
meta = json.loads((source / "META.json").read_text())
library = re.search(r"^project\(mirval16\s+VERSION (\S+)", (source / "CMakeLists.txt").read_text(), re.M).group(1)
extension = re.search(r"^default_version = '([0-9.]+)'", control, re.M).group(1)
provided = meta["provides"]["mirval16"]
faults = []
for key in ("name", "abstract", "version", "maintainer", "license", "provides", "meta-spec"):
    if key not in meta:
        faults.append(f"no {key}")
if meta["version"] != library:
    faults.append(f"version {meta['version']}, the library's is {library}")
if provided["version"] != extension + ".0":
    faults.append(f"provides version {provided['version']}, the control file's is {extension}")
if provided["file"] != f"sql/postgresql/mirval16--{extension}.sql" or not (source / provided["file"]).is_file():
    faults.append(f"provides file {provided['file']}, not the script of version {extension}")
if meta["prereqs"]["runtime"]["requires"].get("PostgreSQL") is None:
    faults.append("no PostgreSQL among the runtime prerequisites")
if faults:
    sys.exit("META.json: " + "; ".join(faults))
print(f"META.json: mirval16 {meta['version']}, extension {provided['version']}, {meta['license']}")
PY
