/* The table of cases that every loader host runs through the exports it
 * resolved at run time (dlsym on Linux, GetProcAddress on Windows), with
 * function pointers of the types and calling convention of mirval16.h. */
#ifndef MIRVAL16_EXPORT_CASES_H
#define MIRVAL16_EXPORT_CASES_H

#include "mirval16.h"

/* Any function pointer; converted to the export's own type before a call. */
typedef void (*mirval16_proc)(void);

/* Resolves one export by its name (NULL when the library has no such
 * export); context is the host's. */
typedef mirval16_proc (*mirval16_resolver)(const char *name, void *context);

/* Runs the cases of every export that MIRVAL16.def lists, each through the
 * pointer that resolve gives for its name.  Prints one line per failure and
 * a summary line; returns the number of failures.  An export of the def
 * file without cases is a failure too; cases of a function that the def
 * file does not list (yet) are left out and counted in the summary. */
int mirval16_run_export_cases(mirval16_resolver resolve, void *context, const char *how);

#endif
