/*
 * quote.h - how every host of the library (the tool, the SQLite and
 * PostgreSQL extensions) shows a text that a user gave inside an error
 * message: safe to print on any terminal and valid ASCII, so valid UTF-8,
 * whatever the bytes were.
 *
 *   - printable ASCII (0x20 ' ' .. 0x7E '~') is shown as it is, but
 *   - a backslash is doubled, so that no escape below can be forged;
 *   - every other byte (control characters, DEL, each byte of a UTF-8
 *     character, a byte that is no UTF-8 at all) is shown as \xHH, with
 *     two upper-case hexadecimal digits;
 *   - only the first QUOTE_SHOWN bytes are shown; a longer text is cut
 *     there and QUOTE_CUT follows.
 *
 *   2000-01-3<C3><A9>  ->  2000-01-3\xC3\xA9
 *   <FF>               ->  \xFF
 *   a\b                ->  a\\b
 *
 * The quote marks around it are the host's: the bytes here are the inside
 * of the quote.  Nothing is allocated: the caller gives a buffer of
 * QUOTE_SIZE bytes, which holds the longest quote and its final NUL.
 *
 * A host of the public header only: C99, every function static inline.
 */
#ifndef MIRVAL16_HOSTS_QUOTE_H
#define MIRVAL16_HOSTS_QUOTE_H

#include <stddef.h>

/* The most bytes of a text that a quote shows. */
#define QUOTE_SHOWN 64

/* What follows a quote that was cut. */
#define QUOTE_CUT "..."

/* The longest form of one byte: "\xHH". */
#define QUOTE_ESCAPED_LENGTH 4

/* Bytes for any quote: QUOTE_SHOWN bytes of 4 each, the cut marker and a
 * NUL: 64 * 4 + 3 + 1 = 260. */
#define QUOTE_SIZE (QUOTE_SHOWN * QUOTE_ESCAPED_LENGTH + (sizeof QUOTE_CUT - 1) + 1)

/* Writes the quote of the length bytes at text into quote (QUOTE_SIZE
 * bytes), NUL-terminated, and returns its length, [0, QUOTE_SIZE - 1].
 * text need not end in a NUL and is read only within
 * min(length, QUOTE_SHOWN) bytes; a null text is quoted as empty. */
static inline size_t quote_text(const char *text, size_t length, char quote[QUOTE_SIZE]) {
    static const char HEX_DIGITS[] = "0123456789ABCDEF";
    const size_t shown = length < QUOTE_SHOWN ? length : QUOTE_SHOWN; /* [0, 64] */
    size_t written = 0; /* [0, QUOTE_SIZE - 1] */
    size_t i;
    if (text == NULL)
        length = 0;
    for (i = 0; text != NULL && i < shown; ++i) {
        const unsigned char byte = (unsigned char) text[i]; /* [0, 255] */
        if (byte == '\\') {
            quote[written++] = '\\';
            quote[written++] = '\\';
        } else if (byte >= 0x20 && byte <= 0x7E) {
            quote[written++] = (char) byte;
        } else {
            quote[written++] = '\\';
            quote[written++] = 'x';
            quote[written++] = HEX_DIGITS[byte >> 4];   /* [0, 15] */
            quote[written++] = HEX_DIGITS[byte & 0xF];  /* [0, 15] */
        }
    }
    if (length > QUOTE_SHOWN) {
        const char *cut = QUOTE_CUT;
        while (*cut != '\0')
            quote[written++] = *cut++;
    }
    quote[written] = '\0';
    return written;
}

#endif
