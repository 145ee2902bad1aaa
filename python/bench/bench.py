"""The ufuncs of mirval16 over 10,000,000 serials, each next to the nearest
NumPy or pandas equivalent and to the export called in a C loop over the
same array (export_loop.c).  Prints a Markdown table: ns per element, best
of --repeat runs, the ufunc's cost over the C loop, and each equivalent
next to the module's call on that equivalent's own input (datetime64[D]
arrays, a pandas datetime64[ns] Series), like compared with like.

    PYTHONPATH=build/bench/python python3 python/bench/bench.py \
        build/bench/python/bench/export_loop.so
"""

import argparse
import ctypes
import datetime
import platform
import time

import numpy as np
import pandas

import mirval16

EPOCH = 25569  # the serial of 1970-01-01


def best(function, repeat):
    """The fastest of repeat runs, in seconds."""
    times = []
    for _ in range(repeat):
        start = time.perf_counter()
        function()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("export_loop", help="the path of export_loop.so")
    parser.add_argument("--count", type=int, default=10_000_000)
    parser.add_argument("--repeat", type=int, default=5)
    parser.add_argument("--strftime-count", type=int, default=10_000_000,
                        help="elements for .dt.strftime('%%U'), the slowest peer (timed once)")
    parser.add_argument("--object-count", type=int, default=1_000_000,
                        help="datetime.date objects of the object column (as a database driver gives them)")
    parser.add_argument("--only-objects", action="store_true", help="the object column's table alone")
    arguments = parser.parse_args()
    count, repeat = arguments.count, arguments.repeat
    if arguments.only_objects:
        objects(arguments.object_count, repeat)
        return

    generator = np.random.default_rng(2024)
    serials = generator.integers(1, mirval16.MAXSERIAL + 1, count, dtype=np.int32)  # 1899-12-31 .. 9999-12-31
    later = generator.integers(1, mirval16.MAXSERIAL + 1, count, dtype=np.int32)
    # pandas keeps nanoseconds (1677 .. 2262): its columns hold 1900 .. 2199.
    modern = generator.integers(2, 109574, count, dtype=np.int32)
    dates = (serials.astype(np.int64) - EPOCH).astype("M8[D]")
    later_dates = (later.astype(np.int64) - EPOCH).astype("M8[D]")
    frame_dates = pandas.Series((modern.astype(np.int64) - EPOCH).astype("M8[D]"))
    assert frame_dates.dtype == np.dtype("M8[ns]")

    c = ctypes.CDLL(arguments.export_loop)
    pointer = lambda array: array.ctypes.data_as(ctypes.c_void_p)  # noqa: E731
    short = np.empty(count, np.int16)
    wide = np.empty(count, np.int32)
    size = ctypes.c_size_t(count)

    rows = []

    def row(name, ufunc, c_loop, peers):
        """peers: (label, the peer's call, how to time it or None, the
        module's call on the peer's own input): like is compared with like."""
        ufunc_time = best(ufunc, repeat)
        loop_time = best(c_loop, repeat) if c_loop else None
        peer_times = [(label, best(peer, repeat) if runs is None else runs(peer),
                       best(same, repeat) if runs is None else runs(same)) for label, peer, runs, same in peers]
        rows.append((name, ufunc_time, loop_time, peer_times))

    code = mirval16.Interval
    row("`lngyear(s)`", lambda: mirval16.lngyear(serials),
        lambda: c.loop_lngyear(pointer(serials), pointer(short), size),
        [("`d.astype('M8[Y]')`", lambda: dates.astype("M8[Y]"), None, lambda: mirval16.lngyear(dates)),
         ("pandas `.dt.year`", lambda: frame_dates.dt.year, None, lambda: mirval16.lngyear(frame_dates))])
    row("`lngmonth(s)`", lambda: mirval16.lngmonth(serials),
        lambda: c.loop_lngmonth(pointer(serials), pointer(short), size),
        [("`d.astype('M8[M]')`", lambda: dates.astype("M8[M]"), None, lambda: mirval16.lngmonth(dates)),
         ("pandas `.dt.month`", lambda: frame_dates.dt.month, None, lambda: mirval16.lngmonth(frame_dates))])
    row("`lngday(s)`", lambda: mirval16.lngday(serials),
        lambda: c.loop_lngday(pointer(serials), pointer(short), size),
        [("`d - d.astype('M8[M]')`", lambda: dates - dates.astype("M8[M]"), None, lambda: mirval16.lngday(dates)),
         ("pandas `.dt.day`", lambda: frame_dates.dt.day, None, lambda: mirval16.lngday(frame_dates))])
    row("`lngdatediff('m', a, b)`", lambda: mirval16.lngdatediff("m", serials, later),
        lambda: c.loop_lngdatediff2(code.MONTH, pointer(serials), pointer(later), pointer(wide), size),
        [("`b.astype('M8[M]') - a.astype('M8[M]')`",
          lambda: later_dates.astype("M8[M]") - dates.astype("M8[M]"), None,
          lambda: mirval16.lngdatediff("m", dates, later_dates))])
    row("`lngdateadd('m', 1, s)`", lambda: mirval16.lngdateadd("m", 1, serials),
        lambda: c.loop_lngdateadd2(code.MONTH, 1, pointer(serials), pointer(wide), size),
        [("pandas `s + DateOffset(months=1)`", lambda: frame_dates + pandas.DateOffset(months=1), None,
          lambda: mirval16.lngdateadd("m", 1, frame_dates))])
    strftime_count = min(arguments.strftime_count, count)
    strftime_part = frame_dates[:strftime_count]
    row("`lngdatepart('ww', s)`", lambda: mirval16.lngdatepart("ww", serials),
        lambda: c.loop_lngdatepart2(code.WEEK, pointer(serials), pointer(wide), size),
        [("pandas `.dt.strftime('%U')`",
          lambda: strftime_part.dt.strftime("%U"),
          lambda peer: best(peer, 1) * count / strftime_count, lambda: mirval16.lngdatepart("ww", strftime_part))])
    row("`to_serial(d)`", lambda: mirval16.to_serial(dates), None,
        [("`d.astype(np.int32) + 25569`", lambda: dates.astype(np.int32) + EPOCH, None,
          lambda: mirval16.to_serial(dates))])
    row("`to_datetime64(s)`", lambda: mirval16.to_datetime64(serials), None,
        [("`(s - 25569).astype('M8[D]')`", lambda: (serials - EPOCH).astype("M8[D]"), None,
          lambda: mirval16.to_datetime64(serials))])

    print(f"{count:,} random serials of 1899-12-31 .. 9999-12-31 (pandas: 1900 .. 2199), best of {repeat};")
    print(f"Python {platform.python_version()}, NumPy {np.__version__}, pandas {pandas.__version__}, "
          f"{platform.machine()} {platform.processor() or ''}".rstrip())
    print()
    print("| ufunc on serials | ns/element | C loop | over C loop | equivalent | ns/element "
          "| the module on the same input | equivalent / module |")
    print("|---|---:|---:|---:|---|---:|---:|---:|")
    worst_margin = 0.0
    slowest_ratio = float("inf")
    for name, ufunc_time, loop_time, peer_times in rows:
        per = 1e9 / count
        loop = f"{loop_time * per:.2f}" if loop_time is not None else "–"
        over = f"{(ufunc_time - loop_time) * per:+.2f}" if loop_time is not None else "–"
        if loop_time is not None:
            worst_margin = max(worst_margin, (ufunc_time - loop_time) * per)
        for index, (label, peer_time, same_time) in enumerate(peer_times):
            first = index == 0
            ratio = peer_time / same_time
            slowest_ratio = min(slowest_ratio, ratio)
            print(f"| {name if first else ''} | {ufunc_time * per if first else '':{'.2f' if first else ''}} "
                  f"| {loop if first else ''} | {over if first else ''} | {label} | {peer_time * per:.2f} "
                  f"| {same_time * per:.2f} | {ratio:.1f}× |")
    print()
    print(f"each ufunc over its C loop: at most {worst_margin:+.2f} ns per element (bound: 2 ns)")
    print(f"each equivalent / the module on the same input: at least {slowest_ratio:.1f}× (bound: above 1×)")
    print()
    objects(arguments.object_count, repeat)


def objects(count, repeat):
    """An object column of datetime.date (some None) to serials, against
    pandas' own conversion of the same column (bound: within 5× of it)."""
    generator = np.random.default_rng(7)
    first = datetime.date(1900, 1, 1).toordinal()
    ordinals = generator.integers(first, first + 109_000, count)  # 1900 .. 2198: pandas holds them
    column = pandas.Series([datetime.date.fromordinal(ordinal) for ordinal in ordinals.tolist()], dtype=object)
    column[::100] = None
    numpy_column = column.to_numpy()
    rows = [
        ("`to_serial(series)`", best(lambda: mirval16.to_serial(column), repeat)),
        ("`to_serial(array)`, a NumPy object array", best(lambda: mirval16.to_serial(numpy_column), repeat)),
        ("`lngyear(series)`", best(lambda: mirval16.lngyear(column), repeat)),
        ("`pd.to_datetime(series)`", best(lambda: pandas.to_datetime(column), repeat)),
        ("`series.astype('M8[D]')` (NumPy's conversion)", best(lambda: numpy_column.astype("M8[D]"), repeat)),
    ]
    peer = rows[3][1]
    print(f"{count:,} datetime.date objects (1 in 100 None) in an object column, best of {repeat}:")
    print()
    print("| call | ns/element | / `pd.to_datetime` |")
    print("|---|---:|---:|")
    for name, seconds in rows:
        print(f"| {name} | {seconds * 1e9 / count:.1f} | {seconds / peer:.2f}× |")
    print()
    worst = max(seconds for name, seconds in rows[:3]) / peer
    print(f"the module's calls: at most {worst:.2f}× pd.to_datetime (bound: 5×)")


if __name__ == "__main__":
    main()
