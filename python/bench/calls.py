"""The everyday calls of mirval16, each next to its peer in the same run:

1. the small call: a scalar, and an int32 array of 1,000 serials, against
   the module's own ufunc (mirval16._core) on the same arguments, which
   is what the call costs without the package's preparation (bounds:
   within 2x of it; a scalar also within 1 microsecond);
2. pandas columns of 1,000,000 rows (1950 .. 2049, times of day at
   random): datetime64[ns], nullable Int32 serials (1 in 100 missing) and
   period[D], each function against pandas' own way of doing the same
   work on the same column, conversions both ways included (bound for
   datetime64[ns]: at least 3x faster).

Prints Markdown tables: the best of --repeat runs of each, and the ratios.

    PYTHONPATH=build/bench/python /usr/bin/python3 python/bench/calls.py
"""

import argparse
import datetime
import platform
import timeit
import warnings

import numpy as np
import pandas

import mirval16
from mirval16 import _core

EPOCH = 25569  # the serial of 1970-01-01
ORIGIN = pandas.Timestamp("1899-12-30")  # the day of the serial 0


def per_call(statement, repeat, number):
    """The best of repeat runs of number calls, in seconds per call."""
    return min(timeit.repeat(statement, number=number, repeat=repeat)) / number


def small_calls(repeat):
    serials = np.arange(36526, 37526, dtype=np.int32)
    rows = [
        ("`lngyear(36526)`", lambda: mirval16.lngyear(36526), lambda: _core.lngyear(36526), 200_000, True),
        ("`lngdateadd('m', 1, 36526)`", lambda: mirval16.lngdateadd("m", 1, 36526),
         lambda: _core.lngdateadd2(2, 1, 36526), 200_000, True),
        ("`lngdatediff('d', 36526, 45306)`", lambda: mirval16.lngdatediff("d", 36526, 45306),
         lambda: _core.lngdatediff2(3, 36526, 45306), 200_000, True),
        ("`lngyear(s)`, 1,000 int32", lambda: mirval16.lngyear(serials), lambda: _core.lngyear(serials), 50_000,
         False),
        ("`lngdateadd('m', 1, s)`, 1,000 int32", lambda: mirval16.lngdateadd("m", 1, serials),
         lambda: _core.lngdateadd2(2, 1, serials), 50_000, False),
    ]
    print("| call | module µs | raw ufunc µs | module / raw | bound |")
    print("|---|---:|---:|---:|---|")
    worst = 0.0
    slowest_scalar = 0.0
    for name, module, raw, number, scalar in rows:
        module_time = per_call(module, repeat, number)
        raw_time = per_call(raw, repeat, number)
        ratio = module_time / raw_time
        worst = max(worst, ratio)
        if scalar:
            slowest_scalar = max(slowest_scalar, module_time)
        bound = "≤ 2×, ≤ 1 µs" if scalar else "≤ 2×"
        print(f"| {name} | {module_time * 1e6:.2f} | {raw_time * 1e6:.2f} | {ratio:.2f}× | {bound} |")
    print()
    print(f"module over raw ufunc: at most {worst:.2f}× (bound: 2×); "
          f"slowest scalar call {slowest_scalar * 1e6:.2f} µs (bound: 1 µs)")
    print()
    others = [
        ("`lngyear(datetime.date(2000, 1, 1))`", lambda: mirval16.lngyear(datetime.date(2000, 1, 1))),
        ("`lngdateadd('m', 1, datetime.date(2000, 1, 31))`",
         lambda: mirval16.lngdateadd("m", 1, datetime.date(2000, 1, 31))),
        ("`lngyear(np.datetime64('2000-01-01'))`", lambda: mirval16.lngyear(np.datetime64("2000-01-01"))),
        ("`lngyear(pd.Timestamp('2000-01-01 12:00'))`", lambda: mirval16.lngyear(pandas.Timestamp("2000-01-01 12:00"))),
        ("`lngyear(pd.NA)`", lambda: mirval16.lngyear(pandas.NA)),
    ]
    print("| other scalars | µs |")
    print("|---|---:|")
    for name, call in others:
        print(f"| {name} | {per_call(call, repeat, 20_000) * 1e6:.2f} |")
    print()


def column_table(title, rows, repeat, bound):
    print(title)
    print()
    print("| function | mirval16 ms | pandas' way | pandas ms | pandas / mirval16 |")
    print("|---|---:|---|---:|---:|")
    least = float("inf")
    for name, ours, peer_name, peer, peer_repeat in rows:
        ours_time = per_call(ours, repeat, 1)
        peer_time = per_call(peer, peer_repeat or repeat, 1)
        ratio = peer_time / ours_time
        least = min(least, ratio)
        print(f"| {name} | {ours_time * 1e3:.2f} | {peer_name} | {peer_time * 1e3:.2f} | {ratio:.1f}× |")
    print()
    print(f"mirval16 at least {least:.1f}× faster" + (f" (bound: {bound}×)" if bound else ""))
    print()


def columns(count, repeat):
    generator = np.random.default_rng(2027)
    days = generator.integers(-7305, 29220, count)  # 1950-01-01 .. 2049-12-31, days since 1970
    nanoseconds_per_day = 86_400 * 10**9
    ticks = days * nanoseconds_per_day + generator.integers(0, nanoseconds_per_day, count)
    a = pandas.Series(ticks.view("M8[ns]"))
    b = pandas.Series(np.roll(ticks, 1).view("M8[ns]"))
    month = pandas.DateOffset(months=1)
    rows = [
        ("year", lambda: mirval16.lngyear(a), "`.dt.year`", lambda: a.dt.year, None),
        ("month", lambda: mirval16.lngmonth(a), "`.dt.month`", lambda: a.dt.month, None),
        ("day", lambda: mirval16.lngday(a), "`.dt.day`", lambda: a.dt.day, None),
        ("weekday `'w'`", lambda: mirval16.lngdatepart("w", a), "`.dt.weekday`", lambda: a.dt.weekday, None),
        ("day of year `'y'`", lambda: mirval16.lngdatepart("y", a), "`.dt.dayofyear`", lambda: a.dt.dayofyear,
         None),
        ("week of year `'ww'`", lambda: mirval16.lngdatepart("ww", a), "`.dt.strftime('%U')` (timed once)",
         lambda: a.dt.strftime("%U"), 1),
        ("quarter `'q'`", lambda: mirval16.lngdatepart("q", a), "`.dt.quarter`", lambda: a.dt.quarter, None),
        ("add days", lambda: mirval16.lngdateadd("d", 1, a), "`+ pd.Timedelta(days=1)`",
         lambda: a + pandas.Timedelta(days=1), None),
        ("add months", lambda: mirval16.lngdateadd("m", 1, a), "`+ DateOffset(months=1)`", lambda: a + month, None),
        ("add years", lambda: mirval16.lngdateadd("yyyy", 1, a), "`+ DateOffset(years=1)`",
         lambda: a + pandas.DateOffset(years=1), None),
        ("difference in days", lambda: mirval16.lngdatediff("d", a, b),
         "`(b.dt.normalize() - a.dt.normalize()).dt.days`", lambda: (b.dt.normalize() - a.dt.normalize()).dt.days,
         None),
        ("difference in months", lambda: mirval16.lngdatediff("m", a, b),
         "`(b.dt.year - a.dt.year) * 12 + b.dt.month - a.dt.month`",
         lambda: (b.dt.year - a.dt.year) * 12 + b.dt.month - a.dt.month, None),
        ("difference in years", lambda: mirval16.lngdatediff("yyyy", a, b), "`b.dt.year - a.dt.year`",
         lambda: b.dt.year - a.dt.year, None),
    ]
    column_table(f"{count:,} datetime64[ns] values (times of day at random), best of {repeat}:", rows, repeat, 3)

    serials = (days + EPOCH).astype(np.int32)
    gaps = generator.random(count) < 0.01
    s = pandas.Series(pandas.arrays.IntegerArray(serials, gaps))
    t = pandas.Series(pandas.arrays.IntegerArray(np.roll(serials, 1), np.roll(gaps, 1)))

    def dates_of(column):  # pandas' way from serials to dates
        return ORIGIN + pandas.to_timedelta(column.astype("float64"), unit="D")

    def serials_of(dates):  # and back
        return ((dates - ORIGIN).dt.days).astype("Int32")

    rows = [
        ("year", lambda: mirval16.lngyear(s), "`dates_of(s).dt.year`", lambda: dates_of(s).dt.year, None),
        ("weekday `'w'`", lambda: mirval16.lngdatepart("w", s), "`dates_of(s).dt.weekday`",
         lambda: dates_of(s).dt.weekday, None),
        ("add days", lambda: mirval16.lngdateadd("d", 1, s), "`s + 1` (no check of the range: not the same work)",
         lambda: s + 1, None),
        ("add months", lambda: mirval16.lngdateadd("m", 1, s), "`serials_of(dates_of(s) + DateOffset(months=1))`",
         lambda: serials_of(dates_of(s) + month), None),
        ("difference in days", lambda: mirval16.lngdatediff("d", s, t), "`t - s` (no check of the range)",
         lambda: t - s, None),
        ("difference in months", lambda: mirval16.lngdatediff("m", s, t), "by `.dt.year` and `.dt.month` of both",
         lambda: (dates_of(t).dt.year - dates_of(s).dt.year) * 12 + dates_of(t).dt.month - dates_of(s).dt.month,
         None),
    ]
    column_table(f"{count:,} nullable Int32 serials (1 in 100 missing); dates_of(s) is "
                 "`ORIGIN + pd.to_timedelta(s.astype('float64'), unit='D')`, serials_of(d) `(d - ORIGIN).dt.days`:",
                 rows, repeat, None)

    p = pandas.Series(pandas.arrays.PeriodArray(days, freq="D"))
    q = pandas.Series(pandas.arrays.PeriodArray(np.roll(days, 1), freq="D"))
    rows = [
        ("year", lambda: mirval16.lngyear(p), "`.dt.year`", lambda: p.dt.year, None),
        ("weekday `'w'`", lambda: mirval16.lngdatepart("w", p), "`.dt.weekday`", lambda: p.dt.weekday, None),
        ("add days", lambda: mirval16.lngdateadd("d", 1, p), "`+ pd.offsets.Day(1)`",
         lambda: p + pandas.offsets.Day(1), None),
        ("add months", lambda: mirval16.lngdateadd("m", 1, p),
         "`(p.dt.to_timestamp() + DateOffset(months=1)).dt.to_period('D')`",
         lambda: (p.dt.to_timestamp() + month).dt.to_period("D"), None),
        ("difference in days", lambda: mirval16.lngdatediff("d", p, q),
         "`(q.dt.to_timestamp() - p.dt.to_timestamp()).dt.days`",
         lambda: (q.dt.to_timestamp() - p.dt.to_timestamp()).dt.days, None),
    ]
    column_table(f"{count:,} period[D] days:", rows, repeat, None)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--count", type=int, default=1_000_000)
    parser.add_argument("--repeat", type=int, default=5)
    arguments = parser.parse_args()
    warnings.simplefilter("ignore", RuntimeWarning)  # pandas' own cast of <NA> (as NaN) in the peers
    print(f"Python {platform.python_version()}, NumPy {np.__version__}, pandas {pandas.__version__}, "
          f"{platform.machine()}")
    print()
    small_calls(arguments.repeat)
    columns(arguments.count, arguments.repeat)


if __name__ == "__main__":
    main()
