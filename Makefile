# The PostgreSQL extension mirval16, built with PGXS: what packagers and
# PGXN users run against the server of any pg_config (docs/postgresql.md,
# "With PGXS").  The whole library, its tests and its other hosts are
# built with CMake (README.md); this file builds the one extension from
# the same sources:
#
#   make PG_CONFIG=/usr/lib/postgresql/15/bin/pg_config
#   make PG_CONFIG=... install          # or DESTDIR=<folder> to stage it
#   make PG_CONFIG=... installcheck     # pg_regress against a running server
#
# In another folder (the source tree stays clean): make -f <source>/Makefile.

PG_CONFIG ?= pg_config
PGXS := $(shell $(PG_CONFIG) --pgxs)

# The folder of this file, for builds in another folder (PGXS sets srcdir
# and VPATH from it too).
source := $(patsubst %/,%,$(dir $(firstword $(MAKEFILE_LIST))))
extension_dir := sql/postgresql

# The two versions, read where CMake keeps them: the library's
# (project(VERSION) of CMakeLists.txt) and the extension's SQL objects'
# (MIRVAL16_POSTGRESQL_EXTENSION_VERSION of sql/postgresql/CMakeLists.txt).
library_version := $(shell sed -n 's/^ *VERSION \([0-9.]*\)$$/\1/p' $(source)/CMakeLists.txt | head -n 1)
extension_version := $(shell sed -n 's/^set(MIRVAL16_POSTGRESQL_EXTENSION_VERSION \([0-9.]*\))$$/\1/p' $(source)/$(extension_dir)/CMakeLists.txt)

MODULE_big = mirval16
# The SQL functions (C) and the library's own objects (C++), linked into
# one module that needs nothing but the server and the C library, as the
# CMake build links them (sql/postgresql/CMakeLists.txt and src/).
module_sources := $(addprefix $(extension_dir)/module/, \
  module.c errors.c interval_text.c add.c diff.c part.c fields.c timestamps.c)
library_sources := $(addprefix src/, \
  calendar/monthdays.cpp calendar/libmain.cpp calendar/datetolong.cpp \
  calendar/longtodate.cpp calendar/load_elf.cpp \
  interval/lngdateadd.cpp interval/lngdatediff.cpp interval/lngdatepart.cpp \
  convenience/lngdateserial.cpp convenience/lngmdyparts.cpp convenience/lngyear.cpp \
  convenience/lngmonth.cpp convenience/lngday.cpp)
OBJS = $(module_sources:.c=.o) $(library_sources:.cpp=.o)
PGFILEDESC = "mirval16 - calendar arithmetic on day serials"

# The control file, made from the one CMake configures, and every script.
MODULEDIR = extension
DATA_built = mirval16.control
DATA = $(patsubst $(source)/%,%,$(wildcard $(source)/$(extension_dir)/mirval16--*.sql))

# The pg_regress suite of sql/postgresql/tests (all but exports, whose
# table of the exports' answers a program of the CMake build writes), each
# test in a database of its own as the CMake build runs them: installcheck
# below, in place of PGXS's one database for all (REGRESS).
tests = functions sweep index trusted database_owner intervals bigint timestamps

# mirval16_version.h is generated here, as CMake generates it beside the
# public headers of its build tree.
PG_CPPFLAGS = -Igenerated -I$(source)/include -I$(source)/hosts -I$(source)/src
# The library as CMake compiles it: C++20, no exception or RTTI, hidden
# symbols.  The module's one list of dynamic symbols, as in the CMake build.
PG_CXXFLAGS = -std=c++20 -fno-exceptions -fno-rtti -fvisibility=hidden -fvisibility-inlines-hidden
# The version script is written here from the same three names
# as CMake's (mirval16_add_host_module's EXPORTS in sql/postgresql/CMakeLists.txt).
SHLIB_LINK = -Wl,--version-script=generated/exports.map
# No LLVM bitcode for JIT inlining: clang would compile the C++ sources
# without -std=c++20, and the functions are too small for it to pay.
override with_llvm = no

EXTRA_CLEAN = mirval16.control generated regress

include $(PGXS)

mirval16.control: $(source)/$(extension_dir)/mirval16.control.in $(source)/CMakeLists.txt \
                  $(source)/$(extension_dir)/CMakeLists.txt
	sed -e 's/@PROJECT_VERSION@/$(library_version)/' \
	    -e 's/@MIRVAL16_POSTGRESQL_EXTENSION_VERSION@/$(extension_version)/' $< >$@

# pg_regress on each test against the server that PGHOST, PGPORT and
# PGUSER name (a superuser: the tests create roles and databases); the
# results and any regression.diffs in regress/<test>/.
installcheck: installcheck-each
installcheck-each:
	@failed=; mkdir -p regress; for test in $(tests); do \
	  $(pg_regress_installcheck) --inputdir=$(source)/$(extension_dir)/tests \
	    --outputdir=regress/$$test --dbname=mirval16_$$test $$test || failed="$$failed $$test"; \
	done; \
	if [ -n "$$failed" ]; then echo "failed:$$failed (regress/*/regression.diffs)"; exit 1; fi
.PHONY: installcheck-each

version_parts = $(subst ., ,$(library_version))
generated/mirval16_version.h: $(source)/include/mirval16_version.h.in $(source)/CMakeLists.txt
	mkdir -p generated
	sed -e 's/@PROJECT_VERSION_MAJOR@/$(word 1,$(version_parts))/' \
	    -e 's/@PROJECT_VERSION_MINOR@/$(word 2,$(version_parts))/' \
	    -e 's/@PROJECT_VERSION_PATCH@/$(word 3,$(version_parts))/' \
	    -e 's/@PROJECT_VERSION@/$(library_version)/' $< >$@

exported_symbols = Pg_magic_func pg_finfo_pg_mirval16_* pg_mirval16_*
generated/exports.map: $(source)/$(extension_dir)/CMakeLists.txt
	mkdir -p generated
	{ echo '{'; echo '  global:'; for name in $(exported_symbols); do echo "    $$name;"; done; \
	  echo '  local:'; echo '    *;'; echo '};'; } >$@

# The object folders of a build in another folder, and the generated files.
$(OBJS): generated/mirval16_version.h generated/exports.map | object_dirs
object_dirs:
	mkdir -p $(sort $(dir $(OBJS)))
.PHONY: object_dirs
