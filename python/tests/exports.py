"""The library's exports, through the host tests' one reference program.

The reference of the exhaustive tests: mirval16_reference (tests/support/
reference.c, its path in MIRVAL16_REFERENCE) calls the export once per row
of the argument columns, read as the machine's int32 values, and writes
the answers back the same way; one run per interval code.
"""

import os
import subprocess

import numpy as np
import pytest

REFERENCE = os.environ.get("MIRVAL16_REFERENCE")

# The outputs of each export's row of answers, and their types (int16
# where the export returns or writes 16 bits).
OUTPUTS = {"LONGTODATE": 5, "LNGMDYPARTS": 4}  # flag year month day weekday; flag month day year
SHORT = {"LNGYEAR", "LNGMONTH", "LNGDAY", "LONGTODATE", "LNGMDYPARTS"}
TAKES_INTERVAL = {"LNGDATEADD2", "LNGDATEADD", "LNGDATEDIFF2", "LNGDATEDIFF", "LNGDATEPART2", "LNGDATEPART"}


def _reference():
    if REFERENCE is None:
        pytest.skip("MIRVAL16_REFERENCE (the path of mirval16_reference) is not set")
    return REFERENCE


def _run(name, interval, columns, count):
    """The rows of answers (count by the export's outputs, int32) for the
    argument columns (arrays of count elements, or scalars)."""
    rows = np.empty((count, len(columns)), np.int32)
    for index, column in enumerate(columns):
        rows[:, index] = column
    command = [_reference(), name]
    if interval is not None:
        # The export reads a C string: the text up to a NUL is all it sees.
        command.append(interval.split(b"\0")[0] if isinstance(interval, bytes) else str(int(interval)))
    answers = subprocess.run(command, input=rows.tobytes(), capture_output=True, check=True).stdout
    return np.frombuffer(answers, np.int32).reshape(count, OUTPUTS.get(name, 1))


def sweep(name, *columns):
    """The export's answers for the argument columns (1-D arrays of one
    length, or scalars); a tuple (flag, outputs..) for LONGTODATE and
    LNGMDYPARTS.  The first argument of the interval exports is the code
    (a scalar or an array: one run per distinct code) or the string."""
    interval, columns = (columns[0], columns[1:]) if name in TAKES_INTERVAL else (None, columns)
    count = max((len(column) for column in (interval, *columns) if isinstance(column, np.ndarray)), default=1)
    outputs = OUTPUTS.get(name, 1)
    if isinstance(interval, np.ndarray):  # a column of codes
        answers = np.empty((count, outputs), np.int32)
        for code in np.unique(interval):
            rows = np.flatnonzero(interval == code)
            part = [column[rows] if isinstance(column, np.ndarray) else column for column in columns]
            answers[rows] = _run(name, code, part, rows.size)
    else:
        answers = _run(name, interval, columns, count)
    answers = answers.astype(np.int16) if name in SHORT else answers.copy()
    if outputs == 1:
        return answers[:, 0]
    return tuple(np.ascontiguousarray(answers[:, index]) for index in range(outputs))
