/*
 * module.c - the magic block that PostgreSQL checks when it loads
 * mirval16.so: the module was built for this server's major version and
 * ABI.  The SQL functions are in add.c, diff.c, part.c and fields.c;
 * mirval16--1.0.sql binds them to their SQL names.
 */
#include "mirval16_pg.h"

PG_MODULE_MAGIC;
