#!/usr/bin/env python3
"""Writes the hand-made seeds of fuzz_sqlite (tests/fuzz/corpus/sqlite/),
one file per path of the extension that it reaches, named for it, in the
input format of sqlite_fuzz.cpp: the function's byte (12 for the entry
point), then per argument a kind byte and its payload.

    /usr/bin/python3 tests/fuzz/sqlite_seeds.py tests/fuzz/corpus/sqlite

Files of the folder that it does not write are left as they are.
"""
import os
import struct
import sys

out = sys.argv[1]
os.makedirs(out, exist_ok=True)

# The functions, by their index in FUNCTIONS, and the entry point after them.
ADD, ADD2, DIFF, DIFF2, PART, PART2, SERIAL, YEAR, MONTH, DAY, DATETOLONG, LONGTODATE, ENTRY = range(13)
# The kinds of argument (Kind in sqlite_fuzz.cpp) and their payloads.
def null(): return b"\x00"
def i8(v): return b"\x01" + struct.pack("<b", v)
def i16(v): return b"\x02" + struct.pack("<h", v)
def i32(v): return b"\x03" + struct.pack("<i", v)
def i64(v): return b"\x04" + struct.pack("<q", v)
def serial(v): return b"\x05" + struct.pack("<I", v - 1)  # folded 1 + x % MAXSERIAL
def real(v): return b"\x06" + struct.pack("<d", v)
def text(t):
    b = t.encode("latin-1") if isinstance(t, str) else t
    return b"\x08" + struct.pack("<H", len(b)) + b
def name(pick, decoration=0): return b"\x09" + bytes([pick, decoration])
def date(serial): return b"\x0a" + struct.pack("<I", serial - 1)  # 1 + x % 9999999
def blob(b): return b"\x0b" + struct.pack("<H", len(b)) + b
def edge(i): return b"\x0c" + bytes([i])
def datetime(serial, form, *fields): return b"\x0d" + struct.pack("<I", serial - 1) + bytes([form, *fields])
def dated(serial, rest): return b"\x0e" + struct.pack("<I", serial - 1) + struct.pack("<H", len(rest)) + rest.encode("latin-1")
def f(fn, *args): return bytes([fn]) + b"".join(args)
S = 36526  # 2000-01-01
seeds = {
  # the entry point, on a new connection and while a statement runs
  "entry-point": f(ENTRY),
  # LNGDATEADD: each argument refused, NULL, every kind of day
  "add-null": f(ADD, null(), i32(1), serial(S)),
  "add-interval-integer": f(ADD, i32(2), i32(1), serial(S)),
  # 64 bytes of pattern, repeated to 100000 bytes: longer than any interval
  "add-interval-too-long": f(ADD, b"\x88" + struct.pack("<H", 65535) + b"m" * 64, i32(1), serial(S)),
  "add-interval-unknown": f(ADD, text("months2"), i32(1), serial(S)),
  "add-number-text": f(ADD, text("m"), text("1"), serial(S)),
  "add-number-64-bits": f(ADD, text("m"), i64(1 << 40), serial(S)),
  "add-day-real": f(ADD, text("m"), i32(1), real(36526.0)),
  "add-day-bad-text": f(ADD, text("m"), i32(1), text("2000-13-01")),
  "add-date-past-9999": f(ADD, text("d"), i32(1), date(2958465)),
  "add-date-time": f(ADD, text("m"), i32(1), datetime(36556, 0x04, 23, 30, 0)),
  "add-date-time-fraction": f(ADD, name(4), i32(-1), datetime(36585, 0x41, 12, 0, 59, 1, 2, 3, 4, 5, 6, 7, 8, 9)),
  # LNGDATEADD2
  "add2-code-text": f(ADD2, text("m"), i32(1), serial(S)),
  "add2-number-real": f(ADD2, i8(2), real(1.5), serial(S)),
  "add2-day-blob": f(ADD2, i8(2), i32(1), blob(b"\x01")),
  "add2-day-date-time": f(ADD2, i8(3), i32(1), datetime(2958465, 0x01, 23, 59)),
  # LNGDATEDIFF: the first or the second day refused, kinds that differ, 0 that is no count
  "diff-interval-blob": f(DIFF, blob(b"m"), serial(1), serial(2)),
  "diff-first-day-bad": f(DIFF, text("d"), text("x"), serial(2)),
  "diff-second-day-bad": f(DIFF, text("d"), date(S), text("2000-01-32")),
  "diff-second-day-real": f(DIFF, text("d"), serial(S), real(2.0)),
  "diff-kinds-differ": f(DIFF, text("d"), date(S), serial(S)),
  "diff-dates-zero-count": f(DIFF, text("m"), date(S), date(S + 30)),
  "diff-dates-zero-no-count": f(DIFF, text("m"), text("1000-01-01"), text("1000-01-31")),
  "diff-date-times": f(DIFF, text("ww"), datetime(36891, 0x02, 1, 2, 3), datetime(36892, 0x03, 4, 5, 6)),
  # LNGDATEDIFF2
  "diff2-code-unknown": f(DIFF2, i8(0), serial(1), serial(2)),
  "diff2-first-day-blob": f(DIFF2, i8(3), blob(b""), serial(2)),
  "diff2-kinds-differ": f(DIFF2, i8(3), serial(S), date(S)),
  "diff2-dates": f(DIFF2, i8(1), date(S), date(2958466)),
  # LNGDATEPART and LNGDATEPART2: 0 of a date is NULL, of a serial 0
  "part-interval-unknown": f(PART, text("x"), serial(S)),
  "part-day-bad": f(PART, text("d"), text("now")),
  "part-date-past-9999": f(PART, text("d"), date(2958466)),
  "part-serial-past-9999": f(PART, text("d"), i32(2958466)),
  "part-date-time": f(PART, name(10, 0x13), datetime(36891, 0x80, 0, 0)),
  "datepart2-code-64-bits": f(PART2, i64(-(1 << 63)), serial(S)),
  "datepart2-code-past-32-bits": f(PART2, i64(1 << 31), serial(S)),
  "datepart2-day-bad": f(PART2, i8(1), text("36526")),
  "datepart2-date": f(PART2, i8(6), date(36891)),
  "datepart2-date-past-9999": f(PART2, i8(1), date(2958466)),
  # LNGDATESERIAL: each argument refused
  "dateserial-year-text": f(SERIAL, text("2000"), i16(1), i16(1)),
  "dateserial-month-64-bits": f(SERIAL, i16(2000), i64(70000), i16(1)),
  "dateserial-day-real": f(SERIAL, i16(2000), i16(1), real(1.0)),
  "dateserial-ok": f(SERIAL, i16(2000), i16(2), i16(29)),
  # LNGYEAR, LNGMONTH, LNGDAY: refused, a date, a date past 9999, a time
  "year-bad": f(YEAR, real(1.0)),
  "year-date-time": f(YEAR, datetime(S, 0x02, 12, 0, 0)),
  "month-date": f(MONTH, date(S)),
  "month-past-9999": f(MONTH, date(2958466)),
  "month-bad-text": f(MONTH, text("2000-01-01 24:00")),
  "day-serial": f(DAY, serial(S)),
  "day-past-9999": f(DAY, date(2958466)),
  "day-null": f(DAY, null()),
  # DATETOLONG: refused, NULL past 9999, a time
  "datetolong-integer": f(DATETOLONG, i32(S)),
  "datetolong-past-9999": f(DATETOLONG, date(2958466)),
  "datetolong-date-time": f(DATETOLONG, datetime(1, 0x04, 0, 0, 0)),
  "datetolong-null": f(DATETOLONG, null()),
  # LONGTODATE: refused, NULL for a serial it rejects
  "longtodate-text": f(LONGTODATE, text("1")),
  "longtodate-zero": f(LONGTODATE, i32(0)),
  "longtodate-64-bits": f(LONGTODATE, i64(1 << 32)),
  "longtodate-null": f(LONGTODATE, null()),
}
# The texts after a date, one per branch of the time reader and the forms
# refused by name, through LNGYEAR.
times = {
  "time-none-trailing-space": " ", "time-separator-t": "t12:00", "time-short": " 12:0",
  "time-no-colon": " 12.00", "time-hour-letter": " 1a:00", "time-minute-letter": " 12:0a",
  "time-seconds-short": " 12:00:0", "time-seconds-letter": " 12:00:0x", "time-point-alone": " 12:00:00.",
  "time-fraction-long": " 12:00:00.1234567890", "time-zone-z": " 12:00Z", "time-zone-offset": "T12:00:00.5 +02:00",
  "time-trailing-text": " 12:00:00x", "time-hour-letter-first": " a1:00",
  "time-zone-lower-z": " 12:00z", "time-zone-minus": " 12:00:00  -0500", "time-space-then-text": " 12:00 x", "time-hour-24": " 24:00", "time-minute-60": " 12:60",
  "time-second-60": " 23:59:60", "time-ok-t": "T00:00", "time-no-such-date": " 12:00",
}
for key, rest in times.items():
    serial_ = 36585 if key != "time-no-such-date" else None
    if serial_ is None:
        seeds[key] = f(YEAR, text("2001-02-29" + rest))
    else:
        seeds[key] = f(YEAR, dated(serial_, rest))
for key, t in {"form-now-upper": "NOW", "form-not-now": "abc", "form-number-exponent": "-2.4515e+6",
               "form-number-point": ".5", "form-number-bad-exponent": "1e", "form-number-trailing": "1x",
               "form-sign-alone": "+", "form-empty": "", "form-exponent-upper": "1E-5",
               "form-exponent-then-text": "1e5x", "form-now-longer": "nowx", "form-now-other": "nov", "form-quoted": "\\\x01" + "7" * 70}.items():
    seeds[key] = f(YEAR, text(t))
for key, data in seeds.items():
    open(os.path.join(out, key), "wb").write(data)
print(len(seeds), "seeds")
