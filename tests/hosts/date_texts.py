"""One table of date texts through every host that reads them: the tool
(`mirval16 serial TEXT`), the SQLite extension in the sqlite3 shell and the
JavaScript package in Node (serialOfText).  Each text is the same date,
or the same refusal, in all of them.

    date_texts.py REFERENCE TOOL SQLITE3 EXTENSION [NODE PACKAGE_FOLDER]

REFERENCE is the reference program (tests/support), for the numbers of
mirval16.h (--values).

A host whose program is not there (no sqlite3 shell, no Node, no built
package: the wasm preset builds it) is skipped and says why; the others
are still checked.  With MIRVAL16_DATE_TEXTS_ALL_HOSTS=1 in the
environment (CI, after the wasm build) a skipped host fails the test.

What each host gives for a date, by its own rules:
  - the tool: the serial for 1 .. 9999999, else "before 1899-12-31" or
    "after 29279-01-23" (exit status 1);
  - SQLite: the day count from 1899-12-30 for every date text (the
    serial of LNGDATEDIFF2 days from '1899-12-30');
  - Node: the serial for 1 .. 9999999, else 0.
A refusal: the tool and SQLite say which ("no such date", "expected
YYYY-MM-DD" / "not a date"); Node throws a RangeError for either.
"""

import json
import os
import subprocess
import sys

FIRST_SERIAL = LAST_CONVERTIBLE = None  # mirval16.h's, from REFERENCE --values

DATE, NOT_ISO, NO_SUCH = "date", "not of the form", "no such date"

# text, what it is (a serial, or the refusal), why.
TEXTS = [
    ("1899-12-31", 1, "the first serial"),
    ("1899-12-30", 0, "the day before: a date, of serial 0"),
    ("0000-01-01", -693959, "the first four-digit year"),
    ("2000-02-29", 36585, "a leap day"),
    ("9999-12-31", 2958465, "the last date of the range"),
    ("10000-01-01", 2958466, "the first five-digit year"),
    ("29279-01-23", 9999999, "the last serial LONGTODATE converts"),
    ("29279-01-24", 10000000, "the day after it"),
    ("99999-12-31", 35830290, "the last five-digit year"),
    ("1900-02-29", NO_SUCH, "1900 is no leap year"),
    ("2001-02-29", NO_SUCH, "2001 is no leap year"),
    ("10100-02-29", NO_SUCH, "nor is 10100"),
    ("2000-13-01", NO_SUCH, "month 13"),
    ("2000-00-10", NO_SUCH, "month 0"),
    ("2000-04-31", NO_SUCH, "April has 30 days"),
    ("2000-01-00", NO_SUCH, "day 0"),
    ("02000-01-01", NOT_ISO, "a five-digit year with a leading zero"),
    ("100000-01-01", NOT_ISO, "six digits of year"),
    ("200-01-01", NOT_ISO, "three digits of year"),
    ("+2000-01-01", NOT_ISO, "a sign"),
    ("-2000-01-01", NOT_ISO, "a minus sign"),
    ("2000-01--1", NOT_ISO, "a sign in the day"),
    ("2000-1-1", NOT_ISO, "one digit of month and day"),
    ("2000/01/01", NOT_ISO, "slashes"),
    ("2000-01-01 00", NOT_ISO, "text after the date (an hour alone, no time of SQLite's time values either)"),
    ("2000-0a-01", NOT_ISO, "a letter"),
    ("2000- 01-31", NOT_ISO, "a space inside"),
]


def tool_reading(tool, text):
    run = subprocess.run([tool, "--serial", "serial", text], capture_output=True, text=True)
    if run.returncode == 0:
        return int(run.stdout)
    if "no such date" in run.stderr:
        return NO_SUCH
    if "not a date" in run.stderr:
        return NOT_ISO
    if "before 1899-12-31" in run.stderr or "after 29279-01-23" in run.stderr:
        return "outside"
    return "tool: " + run.stderr.strip()


def sqlite_readings(sqlite3, extension, texts):
    readings = []
    for text in texts:
        quoted = text.replace("'", "''")
        run = subprocess.run(
            [sqlite3, "-batch", "-init", os.devnull, "-cmd", ".load '%s'" % extension, ":memory:",
             "SELECT LNGDATEDIFF2(3, '1899-12-30', '%s');" % quoted],
            capture_output=True, text=True)
        if run.returncode == 0 and run.stdout.strip():
            readings.append(int(run.stdout))
        elif "no such date" in run.stderr:
            readings.append(NO_SUCH)
        elif "expected YYYY-MM-DD" in run.stderr:
            readings.append(NOT_ISO)
        else:
            readings.append("sqlite: " + (run.stdout + run.stderr).strip())
    return readings


NODE_SCRIPT = r"""
import { pathToFileURL } from 'node:url';
import { join } from 'node:path';
const [folder, texts] = [process.argv[1], JSON.parse(process.argv[2])];
const m = await import(pathToFileURL(join(folder, 'mirval16.node.js')).href);
await m.init();
console.log(JSON.stringify(texts.map((text) => {
  try { return m.serialOfText(text); }
  catch (error) { return error instanceof RangeError ? 'refused' : 'node: ' + error; }
})));
"""


def node_readings(node, folder, texts):
    run = subprocess.run([node, "--input-type=module", "-e", NODE_SCRIPT, folder, json.dumps(texts)],
                         capture_output=True, text=True)
    if run.returncode != 0:
        raise SystemExit("node failed: " + run.stderr)
    return json.loads(run.stdout)


def main():
    global FIRST_SERIAL, LAST_CONVERTIBLE
    if len(sys.argv) not in (5, 7):
        raise SystemExit(__doc__)
    reference, tool, sqlite3, extension = sys.argv[1:5]
    node, folder = (sys.argv[5], sys.argv[6]) if len(sys.argv) == 7 else ("", "")
    values = dict(line.split("\t") for line in subprocess.run(
        [reference, "--values"], capture_output=True, text=True, check=True).stdout.splitlines())
    FIRST_SERIAL = int(values["MIRVAL16_FIRSTSERIAL"])
    LAST_CONVERTIBLE = int(values["MIRVAL16_MAXCONVERTIBLE"])
    texts = [text for text, _, _ in TEXTS]
    failures = []
    skipped = []

    for (text, want, why) in TEXTS:
        expected = want if isinstance(want, str) else (
            want if FIRST_SERIAL <= want <= LAST_CONVERTIBLE else "outside")
        got = tool_reading(tool, text)
        if got != expected:
            failures.append("tool: %r is %r, not %r (%s)" % (text, got, expected, why))

    if sqlite3 and os.path.exists(sqlite3):
        for (text, want, why), got in zip(TEXTS, sqlite_readings(sqlite3, extension, texts)):
            if got != want:
                failures.append("sqlite3: %r is %r, not %r (%s)" % (text, got, want, why))
    else:
        print("skipped sqlite3: no sqlite3 shell (Debian: sqlite3)")
        skipped.append("sqlite3")

    if node and os.path.exists(os.path.join(folder, "mirval16.wasm")):
        for (text, want, why), got in zip(TEXTS, node_readings(node, folder, texts)):
            expected = "refused" if isinstance(want, str) else (
                want if FIRST_SERIAL <= want <= LAST_CONVERTIBLE else 0)
            if got != expected:
                failures.append("node: %r is %r, not %r (%s)" % (text, got, expected, why))
    else:
        print("skipped node: %s" % ("no node" if not node else
                                     "no built JavaScript package in %s (cmake --workflow --preset wasm builds it)"
                                     % (folder or "(none given)")))
        skipped.append("node")

    if os.environ.get("MIRVAL16_DATE_TEXTS_ALL_HOSTS") == "1" and skipped:
        failures.append("MIRVAL16_DATE_TEXTS_ALL_HOSTS=1, but skipped: " + ", ".join(skipped))
    for failure in failures:
        print(failure)
    print("%d texts, %d failures" % (len(TEXTS), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
