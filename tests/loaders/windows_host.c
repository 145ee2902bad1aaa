/* A Windows host as a real one loads MIRVAL16.DLL: LoadLibrary, which runs
 * DllMain and so LIBMAIN; every export of MIRVAL16.def by name and by
 * ordinal; the export directory of the loaded module; then the case table
 * through GetProcAddress, once by name and once by ordinal.  The DLL lies
 * beside the program, where LoadLibrary looks first.  Not linked with the
 * library. */
#ifndef WIN32_LEAN_AND_MEAN
#  define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "export_cases.h"
#include "mirval16_exports.h"


/* Ordinals checked for resolving to nothing: every one up to this that the
 * def file does not list, 1 and 16 among them. */
#define LASTORDINALCHECKED 32

struct Export {
    const char *name;
    unsigned ordinal;
};

static const struct Export EXPORTS[MIRVAL16_EXPORT_COUNT] = MIRVAL16_EXPORT_TABLE;

static int failures = 0;

static void fail(const char *what, const char *detail) {
    printf("FAIL %s: %s\n", what, detail);
    ++failures;
}

static mirval16_proc toProc(FARPROC proc) { return (mirval16_proc)(void (*)(void))proc; }

static mirval16_proc byName(const char *name, void *module) {
    return toProc(GetProcAddress((HMODULE)module, name));
}

static mirval16_proc byOrdinal(const char *name, void *module) {
    int i;
    for (i = 0; i < MIRVAL16_EXPORT_COUNT; ++i) {
        if (strcmp(EXPORTS[i].name, name) == 0) {
            return toProc(GetProcAddress((HMODULE)module,
                                         MAKEINTRESOURCEA((WORD)EXPORTS[i].ordinal)));
        }
    }
    return NULL;
}

static int listedOrdinal(unsigned ordinal) {
    int i;
    for (i = 0; i < MIRVAL16_EXPORT_COUNT; ++i) {
        if (EXPORTS[i].ordinal == ordinal) {
            return 1;
        }
    }
    return 0;
}

/* Every name of the def file by name and by ordinal, the same function;
 * no other ordinal, and no decorated or internal name. */
static void checkResolution(HMODULE module) {
    static const char *const NOTEXPORTED[] = {"DllMain", "_LIBMAIN@16", "LIBMAIN@16",
                                              "DllMainCRTStartup", "INITCONSTANTS"};
    char detail[160];
    unsigned ordinal;
    size_t i;
    int e;
    for (e = 0; e < MIRVAL16_EXPORT_COUNT; ++e) {
        FARPROC named = GetProcAddress(module, EXPORTS[e].name);
        FARPROC numbered = GetProcAddress(module, MAKEINTRESOURCEA((WORD)EXPORTS[e].ordinal));
        snprintf(detail, sizeof detail, "%s @%u", EXPORTS[e].name, EXPORTS[e].ordinal);
        if (named == NULL) {
            fail("not found by name", detail);
        }
        if (numbered == NULL) {
            fail("not found by ordinal", detail);
        }
        if (named != numbered) {
            fail("name and ordinal give different functions", detail);
        }
    }
    for (ordinal = 1; ordinal <= LASTORDINALCHECKED; ++ordinal) {
        if (!listedOrdinal(ordinal) &&
            GetProcAddress(module, MAKEINTRESOURCEA((WORD)ordinal)) != NULL) {
            snprintf(detail, sizeof detail, "ordinal %u", ordinal);
            fail("an ordinal outside MIRVAL16.def resolves", detail);
        }
    }
    for (i = 0; i < sizeof NOTEXPORTED / sizeof NOTEXPORTED[0]; ++i) {
        if (GetProcAddress(module, NOTEXPORTED[i]) != NULL) {
            fail("a name outside MIRVAL16.def resolves", NOTEXPORTED[i]);
        }
    }
}

/* The export directory of the loaded module, read from its PE headers:
 * the DLL's name, ordinal base 2, exactly the names of the def file with
 * their ordinals, and no address for an ordinal the def does not list. */
static void checkExportDirectory(HMODULE module) {
    const BYTE *base = (const BYTE *)module;
    const IMAGE_DOS_HEADER *dos = (const IMAGE_DOS_HEADER *)base;
    const IMAGE_NT_HEADERS *nt = (const IMAGE_NT_HEADERS *)(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY *entry =
        &nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const IMAGE_EXPORT_DIRECTORY *exports;
    const DWORD *functions, *names;
    const WORD *nameOrdinals;
    char detail[160];
    unsigned lowest = 0xFFFF, highest = 0;
    DWORD i;
    int e;

    if (dos->e_magic != IMAGE_DOS_SIGNATURE || nt->Signature != IMAGE_NT_SIGNATURE ||
        entry->VirtualAddress == 0) {
        fail("export directory", "the module has no PE export directory");
        return;
    }
    exports = (const IMAGE_EXPORT_DIRECTORY *)(base + entry->VirtualAddress);
    functions = (const DWORD *)(base + exports->AddressOfFunctions);
    names = (const DWORD *)(base + exports->AddressOfNames);
    nameOrdinals = (const WORD *)(base + exports->AddressOfNameOrdinals);
    for (e = 0; e < MIRVAL16_EXPORT_COUNT; ++e) {
        lowest = EXPORTS[e].ordinal < lowest ? EXPORTS[e].ordinal : lowest;
        highest = EXPORTS[e].ordinal > highest ? EXPORTS[e].ordinal : highest;
    }

    if (lstrcmpiA((const char *)(base + exports->Name), "MIRVAL16.DLL") != 0) {
        fail("export directory: module name", (const char *)(base + exports->Name));
    }
    if (exports->Base != 2 || lowest != 2) {
        snprintf(detail, sizeof detail, "%lu, def file's lowest %u, expected 2",
                 (unsigned long)exports->Base, lowest);
        fail("export directory: ordinal base", detail);
    }
    if (exports->NumberOfNames != MIRVAL16_EXPORT_COUNT) {
        snprintf(detail, sizeof detail, "%lu names, MIRVAL16.def has %d",
                 (unsigned long)exports->NumberOfNames, MIRVAL16_EXPORT_COUNT);
        fail("export directory: names", detail);
    }
    if (exports->NumberOfFunctions != highest - exports->Base + 1) {
        snprintf(detail, sizeof detail, "%lu entries for the ordinals %lu .. %u",
                 (unsigned long)exports->NumberOfFunctions, (unsigned long)exports->Base,
                 highest);
        fail("export directory: address table", detail);
    }
    for (i = 0; i < exports->NumberOfNames; ++i) {
        const char *name = (const char *)(base + names[i]);
        unsigned ordinal = exports->Base + nameOrdinals[i];
        int found = 0;
        for (e = 0; e < MIRVAL16_EXPORT_COUNT; ++e) {
            if (strcmp(EXPORTS[e].name, name) == 0) {
                found = 1;
                if (EXPORTS[e].ordinal != ordinal) {
                    snprintf(detail, sizeof detail, "%s has ordinal %u, MIRVAL16.def says %u",
                             name, ordinal, EXPORTS[e].ordinal);
                    fail("export directory", detail);
                }
                if ((uintptr_t)(base + functions[nameOrdinals[i]]) !=
                    (uintptr_t)GetProcAddress(module, name)) {
                    fail("export directory: address differs from GetProcAddress", name);
                }
            }
        }
        if (!found) {
            fail("export directory: a name MIRVAL16.def does not list", name);
        }
    }
    for (i = 0; i < exports->NumberOfFunctions; ++i) {
        if (!listedOrdinal((unsigned)(exports->Base + i)) && functions[i] != 0) {
            snprintf(detail, sizeof detail, "ordinal %lu",
                     (unsigned long)(exports->Base + i));
            fail("export directory: an address for an ordinal MIRVAL16.def does not list",
                 detail);
        }
    }
}

int main(void) {
    HMODULE module;
    printf("mirval16 Windows host, %d-bit\n", (int)(sizeof(void *) * 8));
    fflush(stdout);

    /* LoadLibrary fails unless DllMain, that is LIBMAIN, answers nonzero. */
    module = LoadLibraryA("MIRVAL16.DLL");
    if (module == NULL) {
        printf("FAIL LoadLibrary(MIRVAL16.DLL): error %lu\n", (unsigned long)GetLastError());
        return 1;
    }
    checkResolution(module);
    checkExportDirectory(module);
    failures += mirval16_run_export_cases(byName, module, "by name");
    failures += mirval16_run_export_cases(byOrdinal, module, "by ordinal");
    if (!FreeLibrary(module)) {
        fail("FreeLibrary", "returned FALSE");
    }
    printf("%s\n", failures == 0 ? "all checks passed" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
