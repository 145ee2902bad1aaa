"""SQLite's time values through Python's sqlite3 module, as a Python
program stores them (datetime.isoformat(" "), with microseconds when it
has them, or "T" between): adding keeps the time as written, parts and
differences use the date, checked against Python's own calendar over
random date-times; a time with a zone is an SQL error that names it.

    python3 python_time_values.py <path of mirval16.so>

Exits 0 when every check holds, and says "N passed, N failed".
"""
import calendar
import datetime
import random
import sqlite3
import sys

from python_connection import connect

FIRST = datetime.date(1899, 12, 31)
LAST = datetime.date(9999, 12, 31)


def months_later(date, months):
    """date moved by months, the day cut back to the month reached; None
    outside FIRST .. LAST."""
    index = date.year * 12 + date.month - 1 + months
    year, month = divmod(index, 12)
    if not 1 <= year <= 9999:
        return None
    moved = datetime.date(year, month + 1, min(date.day, calendar.monthrange(year, month + 1)[1]))
    return moved if FIRST <= moved <= LAST else None


def random_moment(generator):
    day = FIRST + datetime.timedelta(days=generator.randrange((LAST - FIRST).days + 1))
    microsecond = generator.choice((0, generator.randrange(1, 1000000)))
    return datetime.datetime(day.year, day.month, day.day, generator.randrange(24),
                             generator.randrange(60), generator.randrange(60), microsecond)


def main(extension):
    connection = connect(extension)
    if connection is None:
        return 0
    passed = failed = 0

    def check(got, want, what):
        nonlocal passed, failed
        if got == want:
            passed += 1
        else:
            failed += 1
            if failed <= 20:
                print(f"FAILED: {what}\n  got:  {got!r}\n  want: {want!r}")

    generator = random.Random(28)
    rows = []
    for _ in range(20000):
        start, end = random_moment(generator), random_moment(generator)
        months = generator.randrange(-120, 121)
        text = start.isoformat(generator.choice((" ", "T")))
        moved = months_later(start.date(), months)
        want = None if moved is None else moved.isoformat() + text[10:]
        rows.append((text, end.isoformat(" "), months, want, (end.date() - start.date()).days, start.day,
                     start.timetuple().tm_yday))
    connection.execute("CREATE TABLE moments(start TEXT, finish TEXT, months INTEGER)")
    connection.executemany("INSERT INTO moments VALUES (?, ?, ?)", [row[:3] for row in rows])
    answers = connection.execute(
        "SELECT LNGDATEADD('month', months, start), LNGDATEDIFF('day', start, finish), "
        "LNGDATEPART('day', start), LNGDATEPART('dayofyear', start) FROM moments ORDER BY rowid").fetchall()
    for (text, finish, months, want, days, day, yearday), answer in zip(rows, answers):
        check(answer, (want, days, day, yearday), f"{text} + {months} months, to {finish}")

    # An aware datetime's text carries its zone, which SQLite would turn
    # into UTC: refused, by name.
    aware = datetime.datetime(2000, 1, 31, 23, 30, tzinfo=datetime.timezone(datetime.timedelta(hours=2)))
    try:
        got = connection.execute("SELECT LNGDATEADD('m', 1, ?)", (aware.isoformat(" "),)).fetchone()
    except sqlite3.OperationalError as error:
        got = str(error)
    check(got, "LNGDATEADD: argument 3 (s) '2000-01-31 23:30:00+02:00' is no date: a time zone is not "
          "taken: datetime(x) gives the time in UTC, without one", "a zone")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
