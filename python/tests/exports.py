"""The library's exports called through ctypes on the built libmirval16.so.

The reference of the exhaustive tests: each sweep calls the export once
per element from C (``map`` over the argument columns, so no Python
bytecode runs per call), split over a few processes.
"""

import ctypes
import itertools
import multiprocessing
import os

import numpy as np
import pytest

LIBRARY = os.environ.get("MIRVAL16_LIBRARY")

I16, I32, POINTER = ctypes.c_int16, ctypes.c_int32, ctypes.c_void_p
STRING = ctypes.c_char_p

# name: (result type, parameter types), as in mirval16.h.
SIGNATURES = {
    "DATETOLONG": (I32, [POINTER]),
    "LONGTODATE": (I16, [I32, POINTER]),
    "LNGDATEADD2": (I32, [I16, I32, I32]),
    "LNGDATEADD": (I32, [STRING, I32, I32]),
    "LNGDATEDIFF2": (I32, [I16, I32, I32]),
    "LNGDATEDIFF": (I32, [STRING, I32, I32]),
    "LNGDATEPART2": (I32, [I16, I32]),
    "LNGDATEPART": (I32, [STRING, I32]),
    "LNGDATESERIAL": (I32, [I16, I16, I16]),
    "LNGMDYPARTS": (I16, [I32, POINTER, POINTER, POINTER]),
    "LNGYEAR": (I16, [I32]),
    "LNGMONTH": (I16, [I32]),
    "LNGDAY": (I16, [I32]),
}
RESULT_DTYPES = {I16: np.int16, I32: np.int32}

CHUNK = 1 << 20  # elements per task of a sweep
_library = None
_pool = None


def library():
    global _library
    if LIBRARY is None:
        pytest.skip("MIRVAL16_LIBRARY (the path of libmirval16.so) is not set")
    if _library is None:
        _library = ctypes.CDLL(LIBRARY)
        for name, (result, parameters) in SIGNATURES.items():
            function = getattr(_library, name)
            function.restype, function.argtypes = result, parameters
    return _library


def _column(value, count):
    """An argument column: the elements of an array, or one value repeated."""
    if isinstance(value, np.ndarray):
        return value.tolist()
    return itertools.repeat(value, count)


def _chunk(task):
    name, columns, count = task
    function = getattr(library(), name)
    result = RESULT_DTYPES[SIGNATURES[name][0]]
    if name == "LONGTODATE":  # into fresh zeroed records
        records = np.zeros((count, 4), np.int16)
        base = records.ctypes.data
        flags = np.fromiter(map(function, _column(columns[0], count), range(base, base + 8 * count, 8)),
                            result, count)
        return (flags, *records.T.copy())
    if name == "LNGMDYPARTS":  # month, day, year: outputs zeroed first
        parts = np.zeros((3, count), np.int16)
        addresses = [range(row.ctypes.data, row.ctypes.data + 2 * count, 2) for row in parts]
        flags = np.fromiter(map(function, _column(columns[0], count), *addresses), result, count)
        return (flags, *parts)
    if name == "DATETOLONG":  # records {year, month, day, 0}
        records = np.zeros((count, 4), np.int16)
        records[:, 0], records[:, 1], records[:, 2] = columns
        base = records.ctypes.data
        return np.fromiter(map(function, range(base, base + 8 * count, 8)), result, count)
    return np.fromiter(map(function, *(_column(column, count) for column in columns)), result, count)


def _processes():
    global _pool
    if _pool is None:
        _pool = multiprocessing.get_context("fork").Pool(min(4, os.cpu_count() or 1))
    return _pool


def sweep(name, *columns):
    """The export's answers for the argument columns (1-D arrays of one
    length, or scalars); a tuple (flag, outputs..) for LONGTODATE and
    LNGMDYPARTS."""
    library()
    count = max((len(column) for column in columns if isinstance(column, np.ndarray)), default=1)
    tasks = []
    for start in range(0, count, CHUNK):
        stop = min(start + CHUNK, count)
        part = [column[start:stop] if isinstance(column, np.ndarray) else column for column in columns]
        tasks.append((name, part, stop - start))
    pieces = _processes().map(_chunk, tasks) if len(tasks) > 1 else [_chunk(task) for task in tasks]
    if isinstance(pieces[0], tuple):
        return tuple(np.concatenate(column) for column in zip(*pieces))
    return np.concatenate(pieces)
