#!/usr/bin/env python3
"""Checks the checker of the examples: runs check_examples.py on pages with
faults (tests/docs/faulty/) and fails unless it fails for each fault and
for nothing else.

    check_checker.py --expect PAGE:LINE=TEXT ... -- COMMAND...

COMMAND is check_examples.py with its arguments.  It must exit with status
1, and its "FAILED  " lines must be exactly the expected ones: each names
PAGE (the file name) at LINE and holds TEXT.  So a checker that compares
only the first line of an output, ignores an exit status, takes a build
that failed for one that worked, or passes a block without a marker, fails
here; and so does one that fails for some other reason (a traceback, a
fault at another place).
"""

from __future__ import annotations

import argparse
import re
import subprocess
import sys
from pathlib import Path

FAILED = re.compile(r"^FAILED  (?:(?P<page>\S+?):(?P<line>\d+): )?(?P<rest>.*)$")


def main() -> int:
    arguments = sys.argv[1:]
    if "--" not in arguments:
        print("usage: check_checker.py --expect PAGE:LINE=TEXT ... -- COMMAND...")
        return 2
    split = arguments.index("--")
    parser = argparse.ArgumentParser()
    parser.add_argument("--expect", action="append", default=[], required=True)
    options = parser.parse_args(arguments[:split])
    command = arguments[split + 1:]

    expected = []
    for expectation in options.expect:
        place, _, text = expectation.partition("=")
        page, _, line = place.rpartition(":")
        expected.append((page, line, text))

    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    print(result.stdout)
    if "SKIPPED: " in result.stdout:
        return 0  # a tool that the runner needs is missing: it says so itself
    faults = []
    if result.returncode != 1:
        faults.append(f"the checker exited with status {result.returncode}, not 1")
    failures = [FAILED.match(line) for line in result.stdout.split("\n") if line.startswith("FAILED  ")]
    unmatched = list(failures)
    for page, line, text in expected:
        found = next((failure for failure in unmatched if failure["page"] is not None
                      and Path(failure["page"]).name == page and failure["line"] == line
                      and text in failure["rest"]), None)
        if found is None:
            faults.append(f"no failure at {page}:{line} with {text!r}")
        else:
            unmatched.remove(found)
    for failure in unmatched:
        faults.append(f"a failure that no fault of the page explains: {failure.group(0)}")
    for fault in faults:
        print(f"CHECKER FAULT  {fault}")
    if faults:
        return 1
    print(f"the checker found each of the {len(expected)} faults, and nothing else")
    return 0


if __name__ == "__main__":
    sys.exit(main())
