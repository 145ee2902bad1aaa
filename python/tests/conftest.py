"""Shared by the suite: where the module and the library are, and the
line that tells CTest when every test of a run was skipped."""

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))  # exports.py


def pytest_terminal_summary(terminalreporter):
    passed = terminalreporter.stats.get("passed", [])
    skipped = terminalreporter.stats.get("skipped", [])
    if skipped and not passed and not terminalreporter.stats.get("failed"):
        reasons = sorted({str(report.longrepr[2]) for report in skipped})
        terminalreporter.write_line("SKIPPED: " + "; ".join(reasons))
