#!/usr/bin/env python3
"""Prints the table of bench/README.md from the JSON output of mirval16_bench.

    bench/table.py results.json

Takes the median of the repetitions of every benchmark (time_per_call, in
ns), puts each export next to its <chrono> twin in both orders, and checks
the bounds:
  - LONGTODATE no slower than its twin, DATETOLONG no slower than its twin;
  - LNGDATEPART2 (every code), LNGMDYPARTS, LNGYEAR, LNGMONTH, LNGDAY no
    slower than the conversion of a serial (the LONGTODATE twin), and
    LNGDATESERIAL no slower than the conversion of a date (the DATETOLONG
    twin);
  - LNGDATEADD2 and LNGDATEDIFF2 (every code) at most 1.5 times the
    conversion of a serial;
  - each string-taking export at most 3 ns more than its code-taking twin.
Exits with 1 when a bound is missed.
"""
import json
import sys

ORDERS = ("Sequential", "Random")
CODES = ("Year", "Month", "Day", "Weekday", "DayOfYear", "Week", "Quarter")
FRONT_END_ALLOWANCE_NS = 3.0
INTERVAL_FACTOR = 1.5

EXPORTS = {
    "LongToDate": "LONGTODATE",
    "DateToLong": "DATETOLONG",
    "LngDatePart2": "LNGDATEPART2",
    "LngDatePart": "LNGDATEPART",
    "LngDateAdd2": "LNGDATEADD2",
    "LngDateAdd": "LNGDATEADD",
    "LngDateDiff2": "LNGDATEDIFF2",
    "LngDateDiff": "LNGDATEDIFF",
    "LngDateSerial": "LNGDATESERIAL",
    "LngMdyParts": "LNGMDYPARTS",
    "LngYear": "LNGYEAR",
    "LngMonth": "LNGMONTH",
    "LngDay": "LNGDAY",
}
CODE_STRINGS = {"Year": "YYYY", "Month": "M", "Day": "D", "Weekday": "W",
                "DayOfYear": "Y", "Week": "WW", "Quarter": "Q"}


def medians(path, counter="time_per_call", scale=1e9):
    """Each benchmark's median of counter (times scale), and the run's context."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    result = {}
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        name = b["run_name"] if "run_name" in b else b["name"]
        value = b[counter] * scale
        if b.get("run_type") == "aggregate":
            result[name] = value
        else:  # a single run without aggregates
            result.setdefault(name, value)
    return result, data.get("context", {})


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    ns, context = medians(sys.argv[1])

    def get(name):
        return ns.get("BM_" + name)

    rows = []
    missed = []

    def row(label, name, twin_name, bound_of, bound_text):
        cells = [label]
        for order in ORDERS:
            mine = get(f"{name}_{order}")
            twin = get(f"{twin_name}_{order}") if twin_name else None
            if mine is None:
                cells += ["", "", ""]
                continue
            bound = bound_of(order)
            ok = bound is None or mine <= bound
            if not ok:
                missed.append(f"{label} ({order}): {mine:.2f} ns > {bound:.2f} ns")
            cells += [f"{mine:.2f}" + ("" if ok else " **!**"),
                      f"{twin:.2f}" if twin is not None else "",
                      f"{mine / twin:.2f}" if twin is not None else ""]
        cells.append(bound_text)
        rows.append(cells)

    def conversion(order):
        return get(f"Chrono_LongToDate_{order}")

    def date_conversion(order):
        return get(f"Chrono_DateToLong_{order}")

    def twin_of(name):
        return lambda order: get(f"Chrono_{name}_{order}")

    def scaled(f, k):
        return lambda order: None if f(order) is None else k * f(order)

    def plus(name, extra):
        return lambda order: None if get(f"{name}_{order}") is None else get(f"{name}_{order}") + extra

    row("`LONGTODATE`", "LongToDate", "Chrono_LongToDate", twin_of("LongToDate"), "≤ twin")
    row("  inline `<chrono>`", "ChronoInline_LongToDate", "Chrono_LongToDate", lambda o: None, "(limit)")
    row("`DATETOLONG`", "DateToLong", "Chrono_DateToLong", twin_of("DateToLong"), "≤ twin")
    row("  inline `<chrono>`", "ChronoInline_DateToLong", "Chrono_DateToLong", lambda o: None, "(limit)")
    for code in CODES:
        row(f"`LNGDATEPART2` {code}", f"LngDatePart2_{code}", f"Chrono_LngDatePart2_{code}",
            conversion, "≤ serial conversion")
    for name in ("LngMdyParts", "LngYear", "LngMonth", "LngDay"):
        row(f"`{EXPORTS[name]}`", name, f"Chrono_{name}", conversion, "≤ serial conversion")
    row("`LNGDATESERIAL`", "LngDateSerial", "Chrono_LngDateSerial", date_conversion,
        "≤ date conversion")
    for family in ("LngDateAdd2", "LngDateDiff2"):
        for code in CODES:
            row(f"`{EXPORTS[family]}` {code}", f"{family}_{code}", f"Chrono_{family}_{code}",
                scaled(conversion, INTERVAL_FACTOR), "≤ 1.5 × serial conversion")
    for front, twin in (("LngDatePart", "LngDatePart2"), ("LngDateAdd", "LngDateAdd2"),
                        ("LngDateDiff", "LngDateDiff2")):
        for code in CODES:
            row(f'`{EXPORTS[front]}` "{CODE_STRINGS[code]}"', f"{front}_{code}", f"{twin}_{code}",
                plus(f"{twin}_{code}", FRONT_END_ALLOWANCE_NS), "≤ code twin + 3 ns")

    print("| export | sequential ns | twin ns | ratio | random ns | twin ns | ratio | bound |")
    print("|---|---:|---:|---:|---:|---:|---:|---|")
    for cells in rows:
        if cells[1] == "" and cells[4] == "":
            continue
        print("| " + " | ".join(cells) + " |")
    print()
    print("Serial conversion = the `<chrono>` twin of `LONGTODATE`: "
          + ", ".join(f"{o.lower()} {conversion(o):.2f} ns" for o in ORDERS if conversion(o)))
    print("Date conversion = the `<chrono>` twin of `DATETOLONG`: "
          + ", ".join(f"{o.lower()} {date_conversion(o):.2f} ns" for o in ORDERS if date_conversion(o)))
    if context:
        print(f"Run: {context.get('date', '')}, {context.get('num_cpus', '?')} CPUs at "
              f"{context.get('mhz_per_cpu', '?')} MHz, load average "
              f"{' '.join(f'{x:.2f}' for x in context.get('load_avg', []))}")
    if missed:
        print()
        print("Bounds missed:")
        for m in missed:
            print("  " + m)
        return 1
    print()
    print("Every bound met.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
