"""Prints, as SQL, a table of calls of the SQL functions with the answers
that libmirval16's exports give for them, from the reference program that
every host's tests share (tests/support/reference.c):

    exports_table.py REFERENCE > table.sql

Some 12600 rows: every function in both kinds of day (a serial, a date
text), over pseudo-random arguments (a fixed seed) and the edges of the
range.  exports_table.sql counts the rows in which mirval16.so answers
otherwise.

Every name of the table that the hosts share (REFERENCE --interval-names)
is called, as written, in capitals and with spaces: the answer expected
for a long name is that of the string export on its library string
('month' as 'M'), for a library string the string export's own on the
text as written.  Only questions that name an interval are asked: a text
or code that names none is an error (errors.sql).

For a date the answer is worked out from the header's rules alone: the
export's answer on the date's serial, NULL where it has none (a 0, and for
LNGDATEDIFF a 0 that mirval16_diff_answers calls no count), and a date
result written from LONGTODATE's record.  The date texts of the arguments
are written from their serials by a conversion of this program's own (days
to civil date, for every serial), so that dates outside what LONGTODATE
converts are tried too.
"""

import random
import subprocess
import sys

ROWS_PER_KIND = 600  # rows per function and kind of day
IV_YEAR, IV_QUARTER = 1, 7
INT32_MIN, INT32_MAX = -2**31, 2**31 - 1
INT16_MIN, INT16_MAX = -2**15, 2**15 - 1
MAXSERIAL = MAXCONVERTIBLE = None  # mirval16.h's, from REFERENCE --values
# The serials of the date texts: 0000-01-01 .. 99999-12-31.
FIRST_DATE_SERIAL, LAST_DATE_SERIAL = -693959, 35830290
SERIAL_1970 = 25569

rng = random.Random(0x9E3779B97F4A7C15)


def between(least, most):
    return rng.randint(least, most)


def civil(serial):
    """Days to the proleptic Gregorian date (H. Hinnant, "chrono-Compatible
    Low-Level Date Algorithms", civil_from_days)."""
    z = serial - SERIAL_1970 + 719468
    era = (z if z >= 0 else z - 146096) // 146097
    doe = z - era * 146097                                  # [0, 146096]
    yoe = (doe - doe // 1460 + doe // 36524 - doe // 146096) // 365  # [0, 399]
    doy = doe - (365 * yoe + yoe // 4 - yoe // 100)         # [0, 365]
    mp = (5 * doy + 2) // 153                               # [0, 11]
    day = doy - (153 * mp + 2) // 5 + 1
    month = mp + 3 if mp < 10 else mp - 9
    return yoe + era * 400 + (1 if month <= 2 else 0), month, day


def text_of(year, month, day):
    return "'%04d-%02d-%02d'" % (year, month, day)


def some_serial(date_only):
    edges = [1, 2, 59, 60, 61, 36526, MAXSERIAL, MAXSERIAL + 1, MAXCONVERTIBLE, MAXCONVERTIBLE + 1, 0, -1]
    pick = rng.randrange(16)
    if pick < 9:
        return between(1, MAXSERIAL)
    if pick < 11:
        return rng.choice(edges)
    if pick < 13:
        return between(MAXSERIAL + 1, MAXCONVERTIBLE)
    if date_only or pick < 15:
        return between(FIRST_DATE_SERIAL, LAST_DATE_SERIAL)
    return between(INT32_MIN, INT32_MAX)


def near(date, serial):
    least, most = (FIRST_DATE_SERIAL, LAST_DATE_SERIAL) if date else (INT32_MIN, INT32_MAX)
    return min(max(serial + between(-400, 400), least), most)


def some_number():
    pick = rng.randrange(8)
    if pick < 5:
        return between(-50, 50)
    if pick < 7:
        return between(-3000000, 3000000)
    return between(INT32_MIN, INT32_MAX)


def intervals(reference):
    """(text as SQL gets it, interval handed to the string export, add only)
    for every shared name in several spellings."""
    listing = subprocess.run([reference, "--interval-names"], capture_output=True, text=True, check=True)
    rows = []
    for line in listing.stdout.splitlines():
        name, library = line.split("\t")
        is_library = name == library.lower()
        for text, add_only in ((name, False), (name.upper(), False), (name + "  ", False),
                               ("  " + name.capitalize() + " ", True)):
            rows.append((text, text if is_library else library, add_only))
    return rows


class Reference:
    """Batches the rows of each (function, interval) and asks the reference
    program once per batch."""

    def __init__(self, program):
        self.program = program
        self.batches = {}
        self.answers = {}

    def ask(self, function, interval, *row):
        key = (function, interval)
        batch = self.batches.setdefault(key, [])
        batch.append(row)
        return (key, len(batch) - 1)

    def run(self):
        """Answers every row asked so far."""
        for (function, interval), rows in self.batches.items():
            argv = [self.program, "--text", function] + ([] if interval is None else [str(interval)])
            run = subprocess.run(argv, input="".join(" ".join(map(str, row)) + "\n" for row in rows),
                                 capture_output=True, text=True, check=True)
            self.answers[(function, interval)] = [list(map(int, line.split())) for line in run.stdout.splitlines()]

    def __getitem__(self, ticket):
        key, index = ticket
        return self.answers[key][index]


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    global MAXSERIAL, MAXCONVERTIBLE
    values = dict(line.split("\t") for line in subprocess.run(
        [sys.argv[1], "--values"], capture_output=True, text=True, check=True).stdout.splitlines())
    MAXSERIAL, MAXCONVERTIBLE = int(values["MIRVAL16_MAXSERIAL"]), int(values["MIRVAL16_MAXCONVERTIBLE"])
    reference = Reference(sys.argv[1])
    names = intervals(sys.argv[1])
    calls = []  # (function, [SQL arguments], how the expected value is made)

    def day(date, serial):
        return text_of(*civil(serial)) if date else str(serial)

    for date in (False, True):
        for _ in range(ROWS_PER_KIND):
            text, library, _ = rng.choice(names)
            code = between(IV_YEAR, IV_QUARTER)
            number = some_number()
            s1 = some_serial(date)
            s2 = near(date, s1) if rng.randrange(4) == 0 else some_serial(date)
            counting = [t for t in names if not t[2]]

            def added(ticket):
                return ("date", ticket) if date else ("integer", ticket)

            calls.append(("LNGDATEADD", ["'%s'" % text, str(number), day(date, s1)],
                          added(reference.ask("LNGDATEADD", library, number, s1))))
            calls.append(("LNGDATEADD2", [str(code), str(number), day(date, s1)],
                          added(reference.ask("LNGDATEADD2", code, number, s1))))
            text, library, _ = rng.choice(counting)
            calls.append(("LNGDATEDIFF", ["'%s'" % text, day(date, s1), day(date, s2)],
                          ("count", reference.ask("LNGDATEDIFF", library, s1, s2),
                           reference.ask("mirval16_diff_answers", library, s1, s2) if date else None)))
            calls.append(("LNGDATEDIFF2", [str(code), day(date, s1), day(date, s2)],
                          ("count", reference.ask("LNGDATEDIFF2", code, s1, s2),
                           reference.ask("mirval16_diff_answers", code, s1, s2) if date else None)))
            text, library, _ = rng.choice(counting)
            calls.append(("LNGDATEPART", ["'%s'" % text, day(date, s1), "NULL"],
                          ("part", reference.ask("LNGDATEPART", library, s1), date)))
            calls.append(("LNGDATEPART2", [str(code), day(date, s1), "NULL"],
                          ("part", reference.ask("LNGDATEPART2", code, s1), date)))
            for split in ("LNGYEAR", "LNGMONTH", "LNGDAY"):
                calls.append((split, [day(date, s1), "NULL", "NULL"],
                              ("part", reference.ask(split, None, s1), date)))
            if date:
                # DATETOLONG: the export's answer for the date's record (a
                # year beyond 16 bits it cannot be given: no answer), NULL
                # for its 0.
                year, month, dom = civil(s1)
                ticket = reference.ask("DATETOLONG", None, year, month, dom) if INT16_MIN <= year <= INT16_MAX else None
                calls.append(("DATETOLONG", [day(True, s1), "NULL", "NULL"], ("part", ticket, True)))
            else:
                serial = s1 if rng.randrange(2) else between(INT32_MIN, INT32_MAX)
                calls.append(("LONGTODATE", [str(serial), "NULL", "NULL"],
                              ("todate", reference.ask("LONGTODATE", None, serial))))
                year = between(1890, 10010) if rng.randrange(4) else between(INT16_MIN, INT16_MAX)
                month = between(-1, 14)
                dom = between(-1, 32) if rng.randrange(8) else between(INT16_MIN, INT16_MAX)
                calls.append(("LNGDATESERIAL", [str(year), str(month), str(dom)],
                              ("integer", reference.ask("LNGDATESERIAL", None, year, month, dom))))
    reference.run()

    def todate_text(ticket):
        flag, year, month, dom, _ = reference[ticket]
        return text_of(year, month, dom) if flag != 0 else "NULL"

    def expected(how):
        kind = how[0]
        if kind == "integer":
            return str(reference[how[1]][0])
        if kind == "date":  # a serial result of a date: its date text, NULL for none
            serial = reference[how[1]][0]
            if serial == 0:
                return "NULL"
            return todate_text(reference_todate[serial])
        if kind == "count":
            count = reference[how[1]][0]
            no_answer = how[2] is not None and count == 0 and reference[how[2]][0] == 0
            return "NULL" if no_answer else str(count)
        if kind == "part":
            if how[1] is None:
                return "NULL"
            answer = reference[how[1]][0]
            return "NULL" if how[2] and answer == 0 else str(answer)
        if kind == "todate":
            return todate_text(how[1])
        raise ValueError(kind)

    # The dates of the serial results of dates, by LONGTODATE: asked in a
    # batch of their own, after the rows above, so that no earlier ticket
    # moves.
    reference_todate = {}
    for function, _, how in calls:
        if how[0] == "date":
            serial = reference[how[1]][0]
            if serial != 0 and serial not in reference_todate:
                reference_todate[serial] = reference.ask("LONGTODATE", None, serial)
    reference.run()

    out = ["CREATE TABLE calls(function TEXT, a, b, c, expected);", "BEGIN;"]
    for function, arguments, how in calls:
        while len(arguments) < 3:
            arguments.append("NULL")
        out.append("INSERT INTO calls VALUES('%s', %s, %s);" % (function, ", ".join(arguments), expected(how)))
    out.append("COMMIT;")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
