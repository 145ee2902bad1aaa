/* A Linux host as a real one loads the library: dlopen of
 * libmirval16.so.1 (its SONAME), dlsym of every name in MIRVAL16.def, and
 * the case table through the pointers found.  It is not linked with the
 * library.  Usage: mirval16-dlopen-host <path of libmirval16.so.1> */
#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

#include "export_cases.h"

static mirval16_proc bySymbol(const char *name, void *library) {
    mirval16_proc proc = NULL;
    void *symbol = dlsym(library, name);
    /* ISO C has no conversion from an object pointer to a function
     * pointer; POSIX guarantees that dlsym's result can be copied so. */
    memcpy(&proc, &symbol, sizeof proc);
    return proc;
}

int main(int argc, char **argv) {
    void *library;
    int failures;
    if (argc != 2) {
        fprintf(stderr, "usage: %s <libmirval16.so.1>\n", argv[0]);
        return 2;
    }
    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        printf("FAIL dlopen: %s\n", dlerror());
        return 1;
    }
    failures = mirval16_run_export_cases(bySymbol, library, "dlsym");
    if (dlclose(library) != 0) {
        printf("FAIL dlclose: %s\n", dlerror());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
