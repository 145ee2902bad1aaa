#!/usr/bin/env python3
"""The coverage table of the suite, and its floors.

    report.py --source SOURCE --floors FLOORS --table OUT
              [--gcov BUILD] [--python DATA PACKAGE] [--c8 SUMMARY PACKAGE]

Reads what was measured and prints one row per folder of SOURCE: the
lines and the branches covered, and how many lines carry an exclusion
mark (code that only another machine reaches, marked where it stands
with the reason):
  --gcov BUILD            gcov's counts (through lcov) of the C and C++
                          built in BUILD, and of the processes that wrote
                          theirs under BUILD/coverage/prefix (GCOV_PREFIX);
  --python DATA PACKAGE   coverage.py's data files DATA* of the Python
                          package, PACKAGE being the copy of python/mirval16
                          in the build tree that the tests import;
  --c8 SUMMARY PACKAGE    c8's json-summary of the JavaScript package,
                          PACKAGE being the copy of js/ that the tests import.
Exits with 1 when a measured folder is below its floor in FLOORS (a JSON
object: folder -> {"lines": percent, "branches": percent}) or when a
folder of FLOORS that one of the measurements given covers has no
measurement at all (a host that was not built), else 0.  The table goes
to standard output and to OUT.  Then removes gcov's and coverage.py's
counts, so that the next run of the suite counts afresh.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

# The folders of the table, most specific first: a file counts in the
# first folder that holds it.
FOLDERS = [
    "src/calendar", "src/interval", "src/convenience", "src/columns", "src",
    "hosts", "tools", "sql/sqlite", "sql/postgresql",
    "python/extension", "python/mirval16", "r", "js",
]

# The marks of code reachable only elsewhere: lcov's and coverage.py's.
EXCLUSION = re.compile(r"LCOV_EXCL_(LINE|START|BR_LINE)|pragma: no cover")


def folder_of(path):
    for folder in FOLDERS:
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


class Count:
    def __init__(self):
        self.lines = [0, 0]     # covered, total
        self.branches = [0, 0]  # covered, total
        self.marks = 0

    def add(self, lines, branches):
        for mine, theirs in ((self.lines, lines), (self.branches, branches)):
            mine[0] += theirs[0]
            mine[1] += theirs[1]


def percent(pair):
    covered, total = pair
    return 100.0 if total == 0 else 100.0 * covered / total


def gcov_counts(source, build, table):
    """gcov's counts of every source file under source, through lcov (which
    sums the counts of a header's lines over every object that holds
    them), without the branches of exception handling that the compiler
    adds to C++ calls and no input can take."""
    # Counts written elsewhere by GCOV_PREFIX (the PostgreSQL server's):
    # each beside a copy of the notes file of its object, which lcov reads
    # with it.
    prefix = os.path.join(build, "coverage", "prefix")
    for directory, _, files in os.walk(prefix):
        for name in files:
            if name.endswith(".gcda"):
                original = os.path.join(directory, name)[len(prefix):]
                notes = original[:-len(".gcda")] + ".gcno"
                if os.path.exists(notes):
                    shutil.copyfile(notes, os.path.join(directory, name[:-len(".gcda")] + ".gcno"))
    records = ""
    with tempfile.TemporaryDirectory() as scratch:
        info = os.path.join(scratch, "counts.info")
        for counts in (build, prefix) if os.path.isdir(prefix) else (build,):
            # (lcov 1.16's geninfo warns of its own Perl on every run: its
            # messages are shown only when it fails.)
            capture = subprocess.run(["lcov", "--quiet", "--capture", "--directory", counts,
                                      "--output-file", info, "--rc", "lcov_branch_coverage=1",
                                      "--rc", "geninfo_no_exception_branch=1", "--ignore-errors", "gcov,source"],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if capture.returncode != 0:
                sys.stderr.write(capture.stderr)
                capture.check_returncode()
            with open(info, encoding="utf-8") as file:
                records += file.read()
    lines, branches = {}, {}  # path -> {line: hit}, {(line, block, branch): hit}
    path = None
    for record in records.splitlines():
        if record.startswith("SF:"):
            path = os.path.realpath(record[3:])
            lines.setdefault(path, {})
            branches.setdefault(path, {})
        elif record.startswith("DA:"):
            number, hits = record[3:].split(",")[:2]
            lines[path][number] = lines[path].get(number, False) or int(hits) > 0
        elif record.startswith("BRDA:"):
            number, block, branch, taken = record[5:].split(",")
            key = (number, block, branch)
            branches[path][key] = branches[path].get(key, False) or taken not in ("-", "0")
    for path, hit_lines in lines.items():
        relative = os.path.relpath(path, source)
        if relative.startswith("..") or relative.startswith("build/") or "/tests/" in "/" + relative:
            continue
        folder = folder_of(relative)
        if folder is None:
            continue
        hit_branches = branches[path]
        table.setdefault(folder, Count()).add(
            (sum(hit_lines.values()), len(hit_lines)),
            (sum(hit_branches.values()), len(hit_branches)))


def python_counts(source, data, package, table):
    # Each test's interpreter wrote a file of its own (--parallel-mode):
    # combined into one, which is then all there is to read.
    subprocess.run([sys.executable, "-m", "coverage", "combine", "--keep", "--data-file", data],
                   check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not os.path.exists(data):
        return
    with tempfile.TemporaryDirectory() as scratch:
        report = os.path.join(scratch, "python.json")
        subprocess.run([sys.executable, "-m", "coverage", "json", "--data-file", data, "-o", report,
                        "--include", package + "/*"], check=True, stdout=subprocess.DEVNULL)
        with open(report, encoding="utf-8") as file:
            files = json.load(file)["files"]
    for path, entry in files.items():
        summary = entry["summary"]
        lines = (summary["covered_lines"], summary["num_statements"])
        branches = (summary.get("covered_branches", 0), summary.get("num_branches", 0))
        relative = "python/mirval16/" + os.path.relpath(path, package)
        table.setdefault(folder_of(relative), Count()).add(lines, branches)


def count_marks(source, table):
    for folder in FOLDERS:
        root = os.path.join(source, folder)
        if not os.path.isdir(root):
            continue
        for directory, subfolders, files in os.walk(root):
            subfolders[:] = [name for name in subfolders
                             if name not in ("tests", "node_modules", "build", "bench")]
            for name in files:
                path = os.path.join(directory, name)
                relative = os.path.relpath(path, source)
                if folder_of(relative) != folder:
                    continue
                try:
                    with open(path, encoding="utf-8") as file:
                        marks = len(EXCLUSION.findall(file.read()))
                except (UnicodeDecodeError, OSError):
                    continue
                if marks:
                    table.setdefault(folder, Count()).marks += marks


# The folders that each measurement covers.
MEASURES = {
    "gcov": [folder for folder in FOLDERS if folder not in ("python/mirval16", "js", "r")],
    "python": ["python/mirval16"],
    "c8": ["js"],
}


def c8_counts(summary, package, table):
    with open(summary, encoding="utf-8") as file:
        files = json.load(file)
    for path, entry in files.items():
        if path == "total":
            continue
        relative = "js/" + os.path.relpath(path, package)
        folder = folder_of(relative)
        if folder is not None:
            table.setdefault(folder, Count()).add(
                (entry["lines"]["covered"], entry["lines"]["total"]),
                (entry["branches"]["covered"], entry["branches"]["total"]))


def main(argv):
    import argparse
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--floors", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--gcov", metavar="BUILD")
    parser.add_argument("--python", nargs=2, metavar=("DATA", "PACKAGE"))
    parser.add_argument("--c8", nargs=2, metavar=("SUMMARY", "PACKAGE"))
    arguments = parser.parse_args(argv[1:])
    source = os.path.realpath(arguments.source)
    with open(arguments.floors, encoding="utf-8") as file:
        floors = json.load(file)
    measured = []
    table = {}
    try:
        if arguments.gcov:
            measured += MEASURES["gcov"]
            gcov_counts(source, os.path.realpath(arguments.gcov), table)
        if arguments.python:
            measured += MEASURES["python"]
            python_counts(source, arguments.python[0], os.path.realpath(arguments.python[1]), table)
        if arguments.c8:
            measured += MEASURES["c8"]
            c8_counts(arguments.c8[0], os.path.realpath(arguments.c8[1]), table)
    finally:
        remove_counts(arguments.gcov, arguments.python[0] if arguments.python else None)
    count_marks(source, table)

    failures = []
    rows = [f"{'folder':<18} {'lines':>17} {'branches':>17} {'marks':>6}   floor"]
    for folder in FOLDERS:
        if folder not in measured:
            continue
        count = table.get(folder)
        floor = floors.get(folder)
        if count is None or count.lines[1] == 0:
            if floor is not None:
                failures.append(f"{folder}: nothing measured (was its host built?)")
                rows.append(f"{folder:<18} {'not measured':>17}")
            continue
        lines, branches = percent(count.lines), percent(count.branches)
        row = (f"{folder:<18} {lines:6.1f}% {count.lines[0]:>4}/{count.lines[1]:<5}"
               f" {branches:6.1f}% {count.branches[0]:>4}/{count.branches[1]:<5} {count.marks:>6}")
        if floor is not None:
            row += f"   {floor['lines']:.1f}% / {floor['branches']:.1f}%"
            # Rounded as printed, so that a floor copied from the table holds.
            if round(lines, 1) < floor["lines"] or round(branches, 1) < floor["branches"]:
                failures.append(f"{folder}: {lines:.1f}% of lines, {branches:.1f}% of branches;"
                                f" the floor is {floor['lines']:.1f}% / {floor['branches']:.1f}%")
        rows.append(row)
    rows += ["below the floor: " + failure for failure in failures]
    text = "\n".join(rows) + "\n"
    sys.stdout.write(text)
    os.makedirs(os.path.dirname(os.path.abspath(arguments.table)), exist_ok=True)
    with open(arguments.table, "w", encoding="utf-8") as file:
        file.write(text)
    return 1 if failures else 0


def remove_counts(build, python_data):
    """The counts of this run removed, so that the next run counts afresh."""
    for directory, _, files in os.walk(build) if build else ():
        for name in files:
            if name.endswith(".gcda"):
                os.remove(os.path.join(directory, name))
    if python_data:
        folder = os.path.dirname(python_data)
        for name in os.listdir(folder) if os.path.isdir(folder) else ():
            if name.startswith(os.path.basename(python_data)):
                os.remove(os.path.join(folder, name))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
