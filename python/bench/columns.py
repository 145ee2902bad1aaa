"""The ufuncs that run on the column kernels over 10,000,000 random serials,
on each path of the kernels (forced in turn), each next to a NumPy copy of
the same bytes and to today's scalar loop (the export called once per
element in C, export_loop.c).  Prints a Markdown table: ns per element,
best of --repeat runs, every call writing into an array made beforehand
(out=), so that no figure includes the allocation; "speed-up" is the
scalar loop over the first path.

    PYTHONPATH=build/bench/python python3 python/bench/columns.py \\
        build/bench/python/bench/export_loop.so
"""

import argparse
import ctypes
import platform

import numpy as np

import mirval16
from mirval16 import Interval, _core

from bench import best  # python/bench/bench.py, beside this file


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("export_loop", help="the path of export_loop.so")
    parser.add_argument("--count", type=int, default=10_000_000)
    parser.add_argument("--repeat", type=int, default=7)
    parser.add_argument("--paths", default="avx512,avx2,baseline",
                        help="the kernels' paths to time, each forced in turn (mirval16._core._use_column_path); "
                             "those this CPU does not run are left out")
    arguments = parser.parse_args()
    count, repeat = arguments.count, arguments.repeat

    generator = np.random.default_rng(2026)
    serials = generator.integers(1, mirval16.MAXSERIAL + 1, count, dtype=np.int32)
    later = generator.integers(1, mirval16.MAXSERIAL + 1, count, dtype=np.int32)
    years, months, days, _ = mirval16.longtodate(serials)
    short = np.zeros(count, np.int16)
    wide = np.zeros(count, np.int32)
    c = ctypes.CDLL(arguments.export_loop)
    pointer = lambda array: array.ctypes.data_as(ctypes.c_void_p)  # noqa: E731
    size = ctypes.c_size_t(count)

    copies = {
        "narrow": lambda: np.copyto(short, serials, casting="unsafe"),  # int32 in, int16 out
        "copy": lambda: np.copyto(wide, serials),                        # int32 in, int32 out
        "two": lambda: np.bitwise_xor(serials, later, out=wide),         # two int32 in, int32 out
        "dates": lambda: np.bitwise_xor(np.bitwise_xor(years, months), days, out=wide),  # three int16 in, int32 out
    }
    copy_times = {name: best(run, repeat) for name, run in copies.items()}

    rows = []
    for name, ufunc, loop in [("lngyear", mirval16.lngyear, c.loop_lngyear),
                              ("lngmonth", mirval16.lngmonth, c.loop_lngmonth),
                              ("lngday", mirval16.lngday, c.loop_lngday)]:
        rows.append((f"`{name}(s)`", lambda u=ufunc: u(serials, out=short),
                     lambda l=loop: l(pointer(serials), pointer(short), size), "narrow"))
    for letter, code in [("yyyy", Interval.YEAR), ("q", Interval.QUARTER), ("m", Interval.MONTH),
                         ("d", Interval.DAY), ("w", Interval.WEEKDAY), ("y", Interval.DAYOFYEAR),
                         ("ww", Interval.WEEK)]:
        rows.append((f"`lngdatepart('{letter}', s)`", lambda k=code: mirval16.lngdatepart2(k, serials, out=wide),
                     lambda k=code: c.loop_lngdatepart2(k, pointer(serials), pointer(wide), size), "copy"))
    rows.append(("`lngdateserial(y, m, d)`", lambda: mirval16.lngdateserial(years, months, days, out=wide),
                 None, "dates"))
    for letter, code in [("yyyy", Interval.YEAR), ("q", Interval.QUARTER), ("m", Interval.MONTH),
                         ("ww", Interval.WEEK), ("d", Interval.DAY)]:
        rows.append((f"`lngdateadd('{letter}', 1, s)`", lambda k=code: mirval16.lngdateadd2(k, 1, serials, out=wide),
                     lambda k=code: c.loop_lngdateadd2(k, 1, pointer(serials), pointer(wide), size), "copy"))
    for letter, code in [("yyyy", Interval.YEAR), ("q", Interval.QUARTER), ("m", Interval.MONTH),
                         ("ww", Interval.WEEK), ("d", Interval.DAY)]:
        rows.append((f"`lngdatediff('{letter}', a, b)`",
                     lambda k=code: mirval16.lngdatediff2(k, serials, later, out=wide),
                     lambda k=code: c.loop_lngdatediff2(k, pointer(serials), pointer(later), pointer(wide), size),
                     "two"))

    per = 1e9 / count
    paths = [path for path in arguments.paths.split(",") if _core._use_column_path(path)]
    _core._use_column_path("best")
    print(f"{count:,} random serials of 1899-12-31 .. 9999-12-31, best of {repeat}; "
          f"Python {platform.python_version()}, NumPy {np.__version__}, {platform.machine()}")
    print()
    print("| call | copy of the same bytes | " + " | ".join(f"{path} (× copy)" for path in paths) +
          " | scalar C loop | speed-up |")
    print("|---|---:|" + "---:|" * len(paths) + "---:|---:|")
    for name, ufunc, loop, copy in rows:
        times = []
        for path in paths:
            _core._use_column_path(path)
            times.append(best(ufunc, repeat))
        _core._use_column_path("best")
        loop_time = best(loop, repeat) if loop else None
        copy_time = copy_times[copy]
        cells = " | ".join(f"{t * per:.2f} ({t / copy_time:.1f}×)" for t in times)
        loop_text = f"{loop_time * per:.2f}" if loop_time else "–"
        speedup = f"{loop_time / times[0]:.1f}×" if loop_time else "–"
        print(f"| {name} | {copy_time * per:.2f} ({copy}) | {cells} | {loop_text} | {speedup} |")


if __name__ == "__main__":
    main()
