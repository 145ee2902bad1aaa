/* Reads the version resource of MIRVAL16.DLL as a Windows installer or
 * Explorer does: GetFileVersionInfoA on the DLL beside the program, the
 * fixed part (VS_FIXEDFILEINFO, whose numbers installers compare before
 * they replace a DLL), the language and code page that \VarFileInfo\
 * Translation names, and every string of that block through VerQueryValueA.
 * The expected numbers come from mirval16_version.h (project(VERSION));
 * the description and copyright from MIRVAL16.def and LICENSE, passed in
 * by tests/loaders/CMakeLists.txt. */
#ifndef WIN32_LEAN_AND_MEAN
#  define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "mirval16_version.h"

#ifndef MIRVAL16_EXPECTED_DESCRIPTION
#  error "MIRVAL16_EXPECTED_DESCRIPTION: the DESCRIPTION line of MIRVAL16.def"
#endif
#ifndef MIRVAL16_EXPECTED_COPYRIGHT
#  error "MIRVAL16_EXPECTED_COPYRIGHT: the copyright line of LICENSE"
#endif

/* The block of U.S. English (0x0409) in Unicode (code page 1200), the
 * language every caller that does not find its own falls back to. */
#define ENGLISH_US 0x0409
#define UNICODE_CODEPAGE 1200

static int failures = 0;

static void fail(const char *what, const char *detail) {
    printf("FAIL %s: %s\n", what, detail);
    ++failures;
}

static void checkNumber(const char *what, unsigned long actual, unsigned long expected) {
    char detail[96];
    printf("%-22s 0x%08lx\n", what, actual);
    if (actual != expected) {
        snprintf(detail, sizeof detail, "0x%08lx, expected 0x%08lx", actual, expected);
        fail(what, detail);
    }
}

/* The 32-bit halves of a four-part version a.b.c.d: (a << 16 | b) and
 * (c << 16 | d); the resource's fourth part is 0. */
#define VERSION_HIGH ((unsigned long)MIRVAL16_VERSION_MAJOR << 16 | MIRVAL16_VERSION_MINOR)
#define VERSION_LOW ((unsigned long)MIRVAL16_VERSION_PATCH << 16)

static void checkFixedInfo(const void *block) {
    VS_FIXEDFILEINFO *fixed = NULL;
    UINT size = 0;
    if (!VerQueryValueA(block, "\\", (void **)&fixed, &size) || fixed == NULL ||
        size < sizeof *fixed) {
        fail("VerQueryValueA(\\)", "no VS_FIXEDFILEINFO");
        return;
    }
    checkNumber("signature", fixed->dwSignature, 0xFEEF04BDul);
    checkNumber("file version (high)", fixed->dwFileVersionMS, VERSION_HIGH);
    checkNumber("file version (low)", fixed->dwFileVersionLS, VERSION_LOW);
    checkNumber("product version (high)", fixed->dwProductVersionMS, VERSION_HIGH);
    checkNumber("product version (low)", fixed->dwProductVersionLS, VERSION_LOW);
    /* A release: no debug, prerelease, patched or private build flag. */
    checkNumber("flags", fixed->dwFileFlags & fixed->dwFileFlagsMask, 0);
    checkNumber("file OS", fixed->dwFileOS, VOS_NT_WINDOWS32);
    checkNumber("file type", fixed->dwFileType, VFT_DLL);
}

struct Field {
    const char *name;
    const char *expected;
};

static void checkStrings(const void *block) {
    static const struct Field FIELDS[] = {
        {"FileDescription", MIRVAL16_EXPECTED_DESCRIPTION},
        {"FileVersion", MIRVAL16_VERSION_STRING},
        {"LegalCopyright", MIRVAL16_EXPECTED_COPYRIGHT},
        {"OriginalFilename", "MIRVAL16.DLL"},
        {"ProductName", "MIRVAL16"},
        {"ProductVersion", MIRVAL16_VERSION_STRING},
    };
    const WORD *translation = NULL;
    UINT size = 0;
    char path[96], detail[192];
    size_t i;

    if (!VerQueryValueA(block, "\\VarFileInfo\\Translation", (void **)&translation, &size) ||
        translation == NULL || size < 2 * sizeof(WORD)) {
        fail("VerQueryValueA(\\VarFileInfo\\Translation)", "no language listed");
        return;
    }
    checkNumber("language", translation[0], ENGLISH_US);
    checkNumber("code page", translation[1], UNICODE_CODEPAGE);
    for (i = 0; i < sizeof FIELDS / sizeof FIELDS[0]; ++i) {
        const char *value = NULL;
        UINT length = 0;
        snprintf(path, sizeof path, "\\StringFileInfo\\%04x%04x\\%s", translation[0],
                 translation[1], FIELDS[i].name);
        if (!VerQueryValueA(block, path, (void **)&value, &length) || value == NULL) {
            fail("missing", path);
            continue;
        }
        printf("%-22s \"%s\"\n", FIELDS[i].name, value);
        if (strcmp(value, FIELDS[i].expected) != 0) {
            snprintf(detail, sizeof detail, "\"%s\", expected \"%s\"", value, FIELDS[i].expected);
            fail(FIELDS[i].name, detail);
        }
    }
}

int main(void) {
    char dll[MAX_PATH];
    DWORD handle = 0, size, length;
    void *block;
    char *slash;

    /* The DLL beside this program, by its full path. */
    length = GetModuleFileNameA(NULL, dll, sizeof dll);
    slash = length > 0 && length < sizeof dll ? strrchr(dll, '\\') : NULL;
    if (slash == NULL || (size_t)(slash + 1 - dll) + sizeof "MIRVAL16.DLL" > sizeof dll) {
        printf("FAIL GetModuleFileNameA: no folder\n");
        return 1;
    }
    strcpy(slash + 1, "MIRVAL16.DLL");
    printf("%s\n", dll);

    size = GetFileVersionInfoSizeA(dll, &handle);
    if (size == 0) {
        printf("FAIL GetFileVersionInfoSizeA: error %lu (no version resource)\n",
               (unsigned long)GetLastError());
        return 1;
    }
    block = malloc(size);
    if (block == NULL || !GetFileVersionInfoA(dll, 0, size, block)) {
        printf("FAIL GetFileVersionInfoA: error %lu\n", (unsigned long)GetLastError());
        free(block);
        return 1;
    }
    checkFixedInfo(block);
    checkStrings(block);
    free(block);
    printf("%s\n", failures == 0 ? "version resource as expected" : "some checks failed");
    return failures == 0 ? 0 : 1;
}
