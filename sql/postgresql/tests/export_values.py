#!/usr/bin/env python3
"""The exports' own answers for the extension's test exports.sql.

    export_values.py MIRVAL16_REFERENCE MIRVAL16_H > export_values.sql

Writes a psql script of COPY blocks that fill the tables of expected
values, with every answer from the reference program of the host tests
(tests/support/reference.c: rows of arguments in, the exports' answers
out), and the interval names from its table of the names every host
shares (--interval-names); the contract's numbers come from mirval16.h.

The rows cover every interval name in the spellings SQL users write
(as listed, in upper case with trailing spaces, and with leading spaces
for LNGDATEADD alone), each answered by the string export on the library string of its
interval; every code; serials at every edge (0, the range's ends,
LONGTODATE's last serial, PostgreSQL's first and last dates, the int32
ends) and a stride through the range; numbers up to the int32 ends.
Besides each difference the table says whether it is a count at all
(mirval16_diff_answers of mirval16.h).  Only questions that name an
interval are asked: a text or code that names none is an error
(intervals.sql).
"""

from __future__ import annotations

import re
import subprocess
import sys
from pathlib import Path

INT32_MIN, INT32_MAX = -2**31, 2**31 - 1
INT16_MIN, INT16_MAX = -2**15, 2**15 - 1

def contract(name: str) -> int:
    """A number that mirval16.h names (#define MIRVAL16_<name> <number>)."""
    match = re.search(rf"^#define MIRVAL16_{name} (-?[0-9]+)$", Path(sys.argv[2]).read_text(), re.M)
    if match is None:
        sys.exit(f"{sys.argv[2]} names no MIRVAL16_{name}")
    return int(match.group(1))


MAXSERIAL = contract("MAXSERIAL")            # 9999-12-31
MAXCONVERTIBLE = contract("MAXCONVERTIBLE")  # 29279-01-23, LONGTODATE's last
FIRST_DATE_SERIAL = -2415019  # 4714-11-24 BC, PostgreSQL's first date
LAST_DATE_SERIAL = 2145068474  # 5874897-12-31, PostgreSQL's last date
CODES = range(1, 8)          # IV_YEAR .. IV_QUARTER

EDGE_SERIALS = [INT32_MIN, INT32_MIN + 1, FIRST_DATE_SERIAL, -693594, -1, 0, 1, 2, 7, 8, 59, 60,
                61, 366, 367, 36525, 36526, 36556, 36585, 36891, 36892, 2958464, MAXSERIAL,
                MAXSERIAL + 1, MAXCONVERTIBLE - 1, MAXCONVERTIBLE, MAXCONVERTIBLE + 1,
                LAST_DATE_SERIAL, INT32_MAX - 1, INT32_MAX]
NUMBERS = [0, 1, -1, 2, 12, -12, 13, 54, 97199, 97200, 2958464, -2958464, INT32_MAX, INT32_MIN]
# A few serials for the tables over pairs and numbers.
FEW_SERIALS = [INT32_MIN, FIRST_DATE_SERIAL, -1, 0, 1, 2, 60, 61, 36556, 36585, 36891, 36892,
               1000000, MAXSERIAL, MAXSERIAL + 1, MAXCONVERTIBLE, MAXCONVERTIBLE + 1,
               LAST_DATE_SERIAL, INT32_MAX]
# The part and conversion tables: the edges and every 997th serial from 1
# to beyond LONGTODATE's last (some 10000).
STRIDE = 997
SERIALS = EDGE_SERIALS + list(range(1, MAXCONVERTIBLE + STRIDE + 1, STRIDE))


def answers(reference: str, function: str, interval: str | None, rows: list[tuple]) -> list[list[int]]:
    """One row of the exports' answers per row of arguments."""
    command = [reference, "--text", function] + ([] if interval is None else [interval])
    text = "".join(" ".join(str(value) for value in row) + "\n" for row in rows)
    result = subprocess.run(command, input=text, capture_output=True, text=True, check=True)
    lines = result.stdout.splitlines()
    if len(lines) != len(rows):
        sys.exit(f"{' '.join(command)}: {len(lines)} answers for {len(rows)} rows")
    return [[int(value) for value in line.split()] for line in lines]


def spellings(name: str) -> tuple[list[str], list[str]]:
    """The texts of a name asked of every function, and of LNGDATEADD only."""
    return [name, name.upper() + "  "], ["  " + name]


def sql(value) -> str:
    return "\\N" if value is None else str(value)


def copy(table: str, columns: str, rows) -> None:
    print(f"COPY {table} ({columns}) FROM STDIN;")
    for row in rows:
        print("\t".join(sql(value) for value in row))
    print("\\.")


def main() -> int:
    reference = sys.argv[1]
    names = subprocess.run([reference, "--interval-names"], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    library = dict(line.split("\t") for line in names)  # name -> its library string
    if len(library) != 21:
        sys.exit(f"{reference} --interval-names: {len(library)} names, not the 21 that hosts share")

    pairs = [(number, serial) for serial in FEW_SERIALS for number in NUMBERS]
    add_rows = []
    for name, string in library.items():
        every, add_only = spellings(name)
        added = answers(reference, "LNGDATEADD", string, pairs)
        for text in every + add_only:
            add_rows += [(text, None, number, serial, answer[0])
                         for (number, serial), answer in zip(pairs, added)]
    for code in CODES:
        added = answers(reference, "LNGDATEADD2", str(code), pairs)
        add_rows += [(None, code, number, serial, answer[0])
                     for (number, serial), answer in zip(pairs, added)]
    copy("export_adds", "interval, code, number, serial, answer", add_rows)

    serial_pairs = [(first, second) for first in FEW_SERIALS for second in FEW_SERIALS]
    diff_rows = []
    for interval, function, texts in (
            [(string, "LNGDATEDIFF", spellings(name)[0]) for name, string in library.items()] +
            [(str(code), "LNGDATEDIFF2", [None]) for code in CODES]):
        counted = answers(reference, function, interval, serial_pairs)
        counts = answers(reference, "mirval16_diff_answers", interval, serial_pairs)
        for text in texts:
            code = int(interval) if text is None else None
            diff_rows += [(text, code, first, second, answer[0], "t" if count[0] else "f")
                          for (first, second), answer, count in zip(serial_pairs, counted, counts)]
    copy("export_diffs", "interval, code, serial1, serial2, answer, counts", diff_rows)

    single = [(serial,) for serial in SERIALS]
    part_rows = []
    for interval, function, texts in (
            [(string, "LNGDATEPART", spellings(name)[0]) for name, string in library.items()] +
            [(str(code), "LNGDATEPART2", [None]) for code in CODES]):
        parts = answers(reference, function, interval, single)
        for text in texts:
            code = int(interval) if text is None else None
            part_rows += [(text, code, serial, part[0]) for (serial,), part in zip(single, parts)]
    copy("export_parts", "interval, code, serial, answer", part_rows)

    # serial, converted, year, month, day (LONGTODATE, of a record zeroed
    # first), lngyear, lngmonth, lngday, back (DATETOLONG of the record).
    records = answers(reference, "LONGTODATE", None, single)
    years, months, days = (answers(reference, function, None, single)
                           for function in ("LNGYEAR", "LNGMONTH", "LNGDAY"))
    backs = answers(reference, "DATETOLONG", None, [tuple(record[1:4]) for record in records])
    copy("export_serials", "serial, converted, year, month, day, lngyear, lngmonth, lngday, back",
         [(serial, "t" if record[0] else "f", record[1], record[2], record[3], year[0], month[0],
           day[0], back[0] if record[0] else 0)
          for (serial,), record, year, month, day, back
          in zip(single, records, years, months, days, backs)])

    # year, month, day, answer: the years at the edges, months and days
    # just outside and inside.
    triples = [(year, month, day)
               for year in (INT16_MIN, -1, 0, 1, 1899, 1900, 1904, 2000, 2100, 9999, 10000, 29279,
                            INT16_MAX)
               for month in range(-1, 14)
               for day in (INT16_MIN, -1, 0, 1, 2, 28, 29, 30, 31, 32, INT16_MAX)]
    serials = answers(reference, "LNGDATESERIAL", None, triples)
    copy("export_dateserials", "year, month, day, answer",
         [triple + (serial[0],) for triple, serial in zip(triples, serials)])
    return 0


if __name__ == "__main__":
    sys.exit(main())
