"""The extension's error messages through Python's sqlite3 module, a host
that decodes every message as UTF-8: a message that quoted raw bytes of a
text would end in UnicodeDecodeError and the SQL error would be lost.

    python3 python_messages.py <path of mirval16.so>

Exits 0 when every message arrives whole, as an sqlite3 error, and says
"N passed, N failed".
"""
import sqlite3
import sys

from python_connection import connect

NAMES = ("use year, quarter, month, week, day, weekday, dayofyear (or their plurals), "
         "or the library's yyyy, q, m, ww, d, w, y (y is the day of year, w the weekday), "
         "in either case")

# (query, the whole message, why)
CASES = [
    ("SELECT DATETOLONG(CAST(x'ff' AS TEXT))",
     "DATETOLONG: argument 1 (d) '\\xFF' is no date: expected YYYY-MM-DD",
     "a byte that is no UTF-8"),
    ("SELECT LNGYEAR(CAST(x'32303030c3' AS TEXT))",
     "LNGYEAR: argument 1 (s) '2000\\xC3' is no date: expected YYYY-MM-DD",
     "a UTF-8 character cut short"),
    ("SELECT LNGDATEADD(CAST(x'6dff' AS TEXT), 1, 36526)",
     "LNGDATEADD: argument 1 (interval) 'm\\xFF' names no interval: " + NAMES,
     "in an interval text"),
    ("SELECT LNGDATEPART('m' || char(233), 1)",
     "LNGDATEPART: argument 1 (interval) 'm\\xC3\\xA9' names no interval: " + NAMES,
     "valid UTF-8 is quoted byte by byte too"),
    ("SELECT LNGDATEDIFF2(0, 1, 2)",
     "LNGDATEDIFF2: argument 1 (code) 0 is no interval code: use 1 (year), 2 (month), "
     "3 (day), 4 (weekday), 5 (day of year), 6 (week) or 7 (quarter)",
     "code 0 is no interval"),
    ("SELECT LNGDATEADD(CAST(x'" + "ff" * 70 + "' AS TEXT), 1, 36526)",
     "LNGDATEADD: argument 1 (interval) '" + "\\xFF" * 64 + "...' names no interval: " + NAMES,
     "a long text cut after 64 bytes"),
]


def main(extension):
    connection = connect(extension)
    if connection is None:
        return 0
    passed = failed = 0
    answer = connection.execute("SELECT LNGDATEADD('month', 1, '2000-01-31')").fetchone()[0]
    if answer == "2000-02-29":
        passed += 1
    else:
        failed += 1
        print(f"FAILED: LNGDATEADD('month', 1, '2000-01-31') is {answer!r}")
    for query, message, why in CASES:
        try:
            connection.execute(query).fetchall()
            got = "no error"
        except sqlite3.Error as error:
            got = str(error)
        except Exception as error:  # UnicodeDecodeError: the SQL error is lost
            got = f"{type(error).__name__}: {error}"
        if got == message:
            passed += 1
        else:
            failed += 1
            print(f"FAILED ({why}): {query}\n  got:  {got}\n  want: {message}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
