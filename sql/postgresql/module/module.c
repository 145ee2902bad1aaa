/*
 * module.c - the magic block that PostgreSQL checks when it loads
 * mirval16.so: the module was built for this server's major version and
 * ABI.  The SQL functions are in add.c, diff.c, part.c and fields.c
 * (timestamps.c reads a timestamptz in the session's TimeZone);
 * mirval16--1.1.sql binds them to their SQL names.
 */
#include "mirval16_pg.h"

PG_MODULE_MAGIC;
