#!/usr/bin/env python3
"""The table of bench/README.md for the column kernels, from the JSON output
of mirval16_columns_bench (median of the repetitions when there are
several): ns per element of each kernel on each path next to the copy of
the same bytes and to the scalar loop of its export, and whether the
bounds hold.

    python3 bench/columns_table.py build/bench/columns.json
"""

import sys

from table import medians  # bench/table.py, beside this file

# The bound of a kernel over the copy with AVX-512 and with AVX2 as the
# best path, and the least speed-up over the scalar loop.
PARTS = (2.0, 3.0, 3.0)
MOVES = (4.0, 6.0, None)


ORDER = ["year", "month", "day", "part_year", "part_quarter", "part_month", "part_day", "part_weekday",
         "part_dayofyear", "part_week", "serial_of_date", "add_year", "add_quarter", "add_month", "add_week",
         "add_day", "diff_year", "diff_quarter", "diff_month", "diff_week", "diff_day"]


def bound_of(kernel):
    return MOVES if kernel.startswith(("add_", "diff_")) else PARTS


def main(path):
    times, _ = medians(path, counter="ns_per_element", scale=1)
    copies = {name.split("/")[1]: value for name, value in times.items() if name.startswith("BM_Copy/")}
    kernels = {}
    for name in times:
        if name.startswith("BM_Kernel/"):
            _, kernel, _, shape = name.split("/")
            kernels[kernel] = shape
    # In the order of columns_bench.cpp (the runs may have been interleaved).
    kernels = sorted(kernels.items(), key=lambda item: ORDER.index(item[0]) if item[0] in ORDER else len(ORDER))
    paths = [p for p in ("baseline", "avx2", "avx512")
             if any(name.startswith("BM_Kernel/") and name.split("/")[2] == p for name in times)]
    print("| kernel | copy | " + " | ".join(f"{p} (× copy)" for p in paths) +
          " | scalar loop | speed-up | bound | met |")
    print("|---|---:|" + "---:|" * len(paths) + "---:|---:|---|---|")
    missed = []
    for kernel, shape in kernels:
        copy = copies[shape]
        cells = []
        for p in paths:
            value = times.get(f"BM_Kernel/{kernel}/{p}/{shape}")
            cells.append(f"{value:.2f} ({value / copy:.1f}×)" if value is not None else "–")
        scalar = times[f"BM_Scalar/{kernel}"]
        best_path = paths[-1]
        best = times[f"BM_Kernel/{kernel}/{best_path}/{shape}"]
        over_avx512, over_avx2, least_speedup = bound_of(kernel)
        limit = over_avx512 if best_path == "avx512" else over_avx2 if best_path == "avx2" else None
        checks = []
        if limit is not None:
            checks.append(best / copy <= limit)
        if least_speedup is not None and best_path != "baseline":
            checks.append(scalar / best >= least_speedup)
        if best_path == "avx512" and "avx2" in paths:
            avx2 = times[f"BM_Kernel/{kernel}/avx2/{shape}"]
            checks.append(avx2 / copy <= over_avx2)
        bound = f"≤ {over_avx512:g}× / {over_avx2:g}× copy" + (f", ≥ {least_speedup:g}× scalar" if least_speedup else "")
        met = "yes" if all(checks) else "no"
        if met == "no":
            missed.append(kernel)
        print(f"| `{kernel}` | {copy:.2f} | " + " | ".join(cells) +
              f" | {scalar:.2f} | {scalar / best:.1f}× | {bound} | {met} |")
    print()
    print("Bounds missed: " + (", ".join(missed) if missed else "none"))


if __name__ == "__main__":
    main(sys.argv[1])
